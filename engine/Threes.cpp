// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Threes.h"

namespace engine {

namespace {

// The line holds exactly two of the cells.
constexpr bool Two(CellMask cells) {
    const CellMask rest = cells & (cells - 1);
    return rest != 0 && (rest & (rest - 1)) == 0;
}

constexpr bool Single(CellMask cells) {
    return cells != 0 && (cells & (cells - 1)) == 0;
}

} // namespace

Threes Threes::Of(const Position& position) {
    Threes threes;
    for (int i = 0; i < LineCount; ++i)
        for (int side = 0; side < 2; ++side) {
            const CellMask line = LineMasks[i];
            if (line & position.Cells[1 - side]) continue;
            const CellMask gap = line & ~position.Cells[side];
            if (Single(gap)) threes.Completions[side] |= gap;
            if (Two(gap)) threes.Twos[side].Add(i);
        }
    return threes;
}

} // namespace engine
