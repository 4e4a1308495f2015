// SPDX-License-Identifier: GPL-3.0-or-later
// What the lines of a position hold for each player: the cells where the player would
// complete a line (its threes with the fourth cell empty), and its lines with two pieces and
// two empty cells. Kept up to date move by move.
#pragma once

#include "engine/LineSet.h"
#include "engine/Position.h"

#include <array>

namespace engine {

struct Threes {
    std::array<CellMask, 2> Completions{};
    std::array<LineSet, 2> Twos{};

    // The threes and twos of a position, counted line by line.
    static Threes Of(const Position& position);

    // Those after player `side` (0 or 1), whose cells are `own` against `other`, takes the
    // empty cell `cell`, which completes none of its lines.
    Threes After(CellMask own, CellMask other, int side, int cell) const {
        Threes next = *this;
        const LineSet through = LineSetThrough[cell];
        next.Completions[1 - side] &= ~CellBit(cell);
        next.Twos[1 - side] = next.Twos[1 - side] & ~through;
        next.Twos[side] = next.Twos[side] & ~through;
        const CellMask mine = own | CellBit(cell);
        const CellLines& lines = LinesThrough[cell];
        for (int i = 0; i < lines.Count; ++i) {
            const CellMask line = lines.Mask[i];
            if (line & other) continue;
            const CellMask gap = line & ~mine;
            if (Single(gap))
                next.Completions[side] |= gap;
            else if (Two(gap))
                next.Twos[side].Add(lines.Index[i]);
        }
        return next;
    }
};

} // namespace engine
