// SPDX-License-Identifier: GPL-3.0-or-later
// Boards as assistive technology reads them: the board holds one table for each of its
// pictures, and each table its cells, named for their place and what they hold. The cell
// under the shown cursor is the selected one, and the focused one while the board has the
// focus.
#pragma once

class BoardWidget;

// Lets Qt's accessibility find the interfaces of boards; the first call installs them.
void MakeBoardsAccessible();

// Tells assistive technology what changed on the board since it was last told: the cells'
// names and states, the selected cell and the focused one. Nothing while no assistive
// technology listens.
void ReportBoardChanges(BoardWidget& board);
