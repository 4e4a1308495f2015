// SPDX-License-Identifier: GPL-3.0-or-later
#include "GamePositions.h"

namespace {

// A full cube in which no line is complete, cell by cell in cell order.
constexpr std::string_view DrawnCube =
    "2221211212222221112112112121221212122212211211211212112111222111";

} // namespace

std::vector<int> WinningGame() {
    return {0, 1, 21, 22, 42, 51, 63};
}

std::vector<int> DrawnGame() {
    std::vector<int> mine, theirs, moves;
    for (int k = 0; k < 64; ++k) (DrawnCube[k] == '1' ? mine : theirs).push_back(k);
    for (std::size_t i = 0; i < mine.size(); ++i) {
        moves.push_back(mine[i]);
        moves.push_back(theirs[i]);
    }
    return moves;
}

std::string_view DrawnCells() {
    return DrawnCube;
}
