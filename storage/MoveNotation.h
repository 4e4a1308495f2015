// SPDX-License-Identifier: GPL-3.0-or-later
// The moves as a person reads and types them: the layer 1 to 4, the row a to d from the top
// and the column 1 to 4 from the left, so that "2c1" is the first cell of the third row of
// the second layer, cell 16 x (layer - 1) + 4 x row + (column - 1).
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The move to a cell (0 to 63), lowercase.
std::string MoveText(int cell);

// The cell of a move, its row letter in either case; nothing for text that is no move.
std::optional<int> MoveCell(std::string_view text);
