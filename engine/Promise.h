// SPDX-License-Identifier: GPL-3.0-or-later
// A quick measure of how promising a move is, for ordering moves and for the levels' choices.
#pragma once

#include "engine/LineMasks.h"

namespace engine {

// How promising taking `cell` is for the player with `own` against `other`: the lines it
// builds on and the lines it blocks, the more pieces they hold the more.
int Promise(CellMask own, CellMask other, int cell);

} // namespace engine
