// SPDX-License-Identifier: GPL-3.0-or-later
// Known positions and their completion cells, for the rules and for the marks the board
// draws.
#pragma once

#include "LineTable.h"
#include "cube/Cells.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

// The cell mask of the given cells.
inline std::uint64_t Mask(std::initializer_list<LayerPos> cells) {
    std::uint64_t mask = 0;
    for (LayerPos cell : cells) mask |= CellBit(CellIndex(cell));
    return mask;
}

struct HintPosition {
    const char* Name;
    std::vector<LayerPos> Player1, Player2;
    // The completion cells.
    std::uint64_t Expected;

    // The position's cell states.
    CellStates States() const {
        CellStates states{};
        for (LayerPos cell : Player1) states[CellIndex(cell)] = 1;
        for (LayerPos cell : Player2) states[CellIndex(cell)] = -1;
        return states;
    }
};

inline const std::vector<HintPosition> HintPositions = {
    {"row example, (0,3) empty", {{0, 0}, {0, 1}, {0, 2}}, {}, Mask({{0, 3}})},
    {"row example, (0,0) empty", {{0, 1}, {0, 2}, {0, 3}}, {}, Mask({{0, 0}})},
    {"row example, (0,2) empty", {{0, 0}, {0, 1}, {0, 3}}, {}, Mask({{0, 2}})},
    {"row example, (0,1) empty", {{0, 0}, {0, 2}, {0, 3}}, {}, Mask({{0, 1}})},
    {"empty board", {}, {}, 0},
    {"one cell completing a line of each player",
     {{0, 1}, {0, 2}, {0, 3}},
     {{1, 0}, {2, 0}, {3, 0}},
     Mask({{0, 0}})},
    {"two lines of one player sharing a piece",
     {{0, 0}, {0, 1}, {0, 2}, {1, 1}, {2, 2}},
     {},
     Mask({{0, 3}, {3, 3}})},
    {"body diagonal with two of each", {{0, 0}, {2, 10}}, {{1, 5}, {3, 15}}, 0},
};
