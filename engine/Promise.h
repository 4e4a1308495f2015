// SPDX-License-Identifier: GPL-3.0-or-later
// A quick measure of how promising a move is, for ordering moves and for the levels' choices.
#pragma once

#include "engine/LineMasks.h"
#include "engine/Position.h"

#include <vector>

namespace engine {

// How promising taking `cell` is for the player with `own` against `other`: the lines it
// builds on and the lines it blocks, the more pieces they hold the more.
int Promise(CellMask own, CellMask other, int cell);

struct Ranked {
    int Score, Cell;
};

// The cells of `moves` with their promise for the player to move, the most promising first
// (cells of equal promise in cell order).
std::vector<Ranked> RankedByPromise(const Position& position, CellMask moves);

} // namespace engine
