// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Threes.h"

namespace engine {

// Sorts the lines by gap: a line free of the other side counts as a three with one cell open, a
// two with two; a full line counts as neither.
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
