// The board: the 64 cells of the cube and the board's own background picture.
#pragma once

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
    std::array<std::array<std::unique_ptr<TPolicko>, 16>, 4> Cells;

    // Empties every cell in cell order; each shows the empty picture.
    void ClearAll();
};
