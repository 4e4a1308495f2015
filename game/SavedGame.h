// SPDX-License-Identifier: GPL-3.0-or-later
// What a saved game holds, as Load puts it into a game.
#pragma once

#include <array>
#include <vector>

struct SavedGame {
    // The colour index of each player, the first first.
    std::array<int, 2> Colours{0, 1};
    // The turn counter as saved.
    int Turn = 0;
    // The states of the cells the file holds, in cell order; at most 64, the rest are empty.
    std::vector<int> Cells;

    friend bool operator==(const SavedGame&, const SavedGame&) = default;
};
