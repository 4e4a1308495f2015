// SPDX-License-Identifier: GPL-3.0-or-later
// The 76 lines of the cube as cell masks, taken from cube's one table, and for each cell the
// lines through it.
#pragma once

#include "cube/Lines.h"
#include "engine/Bits.h"

#include <array>

namespace engine {

inline constexpr int LineCount = static_cast<int>(Lines.size());

// Each line of the table as a mask of its four cells, in table order.
inline constexpr std::array<CellMask, LineCount> LineMasks = [] {
    std::array<CellMask, LineCount> masks{};
    for (int i = 0; i < LineCount; ++i)
        for (int cell : Lines[i].Cells) masks[i] |= CellBit(cell);
    return masks;
}();

// A corner lies on 7 lines, an inner cell on 7, every other cell on 4.
inline constexpr int MostLinesThroughACell = 7;

// The lines through one cell: their indices into LineMasks, and their masks.
struct CellLines {
    int Count = 0;
    std::array<std::uint8_t, MostLinesThroughACell> Index{};
    std::array<CellMask, MostLinesThroughACell> Mask{};
};

inline constexpr std::array<CellLines, CellCount> LinesThrough = [] {
    std::array<CellLines, CellCount> through{};
    for (int i = 0; i < LineCount; ++i)
        for (int cell : Lines[i].Cells) {
            CellLines& lines = through[cell];
            lines.Index[lines.Count] = static_cast<std::uint8_t>(i);
            lines.Mask[lines.Count] = LineMasks[i];
            ++lines.Count;
        }
    return through;
}();

} // namespace engine
