// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Promise.h"

namespace engine {

int Promise(CellMask own, CellMask other, int cell) {
    static constexpr int Build[4] = {1, 4, 16, 64};
    static constexpr int Block[4] = {0, 3, 12, 48};
    int score = 0;
    const CellLines& lines = LinesThrough[cell];
    for (int i = 0; i < lines.Count; ++i) {
        const CellMask line = lines.Mask[i];
        const bool mine = (line & own) != 0, theirs = (line & other) != 0;
        if (!theirs) score += Build[Count(line & own)];
        if (!mine) score += Block[Count(line & other)];
    }
    return score;
}

} // namespace engine
