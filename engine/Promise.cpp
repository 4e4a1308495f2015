// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Promise.h"

#include <algorithm>

namespace engine {

// Rates a move by the lines through its cell and ranks a set of moves by that rating; a line that
// holds pieces of both players adds nothing.
int Promise(CellMask own, CellMask other, int cell) {
    static constexpr int Build[4] = {1, 4, 16, 64};
    static constexpr int Block[4] = {0, 3, 12, 48};
    int score = 0;
    const CellLines& lines = LinesThrough[cell];
    for (int i = 0; i < lines.Count; ++i) {
        const CellMask line = lines.Mask[i];
        const bool mine = (line & own) != 0, theirs = (line & other) != 0;
        // A line with two own pieces and none of the other's adds 16; an untouched one adds 1 here
        // and 0 below. The cell must still be free, so that the counts stay within 3.
        if (!theirs) score += Build[Count(line & own)];
        if (!mine) score += Block[Count(line & other)];
    }
    return score;
}

std::vector<Ranked> RankedByPromise(const Position& position, CellMask moves) {
    std::vector<Ranked> ranked;
    for (; moves != 0; moves &= moves - 1)
        ranked.push_back(
            {Promise(position.Mover(), position.Waiting(), First(moves)), First(moves)});
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const Ranked& a, const Ranked& b) { return a.Score > b.Score; });
    return ranked;
}

} // namespace engine
