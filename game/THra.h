// SPDX-License-Identifier: GPL-3.0-or-later
// The board: the 64 cells of the cube and the board's own background picture.
#pragma once

#include "cube/Cells.h"
#include "cube/Rules.h"
#include "game/TPolicko.h"

#include <array>
#include <memory>

class TBitmap;

class THra {
public:
    // Loads "hatter.bmp" (raising the file error when it cannot) and creates 64 empty
    // cells; draws nothing.
    THra();
    ~THra();

    std::unique_ptr<TBitmap> Background;
    // Cells[layer][position], in cell order.
    std::array<std::array<std::unique_ptr<TPolicko>, PositionCount>, LayerCount> Cells;
    // The cell of that index in cell order.
    TPolicko& Cell(int cell) const;

    // Empties every cell in cell order; each shows the empty picture.
    void ClearAll();

    // One move at (x, y) of a layer's picture (0 <= x, y < LayerPixels): wipes the hint marks when
    // asked to, claims the cell under the pointer, then runs the hint analysis.
    void Click(int x, int y, int layer);
    // 1 or -1 when that player owns a complete line (the first in table order, which is
    // highlighted), 2 for a full cube without one, 0 otherwise.
    int CheckResult();
    // Announces the winner or the draw in the status line.
    void ShowResult();
    // Marks every completion cell while the help is on or hints were asked for.
    void Hint();

    // The states of the cells in cell order.
    CellStates States() const;
};
