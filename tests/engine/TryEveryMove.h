// SPDX-License-Identifier: GPL-3.0-or-later
// The plain search of every move, against which the engine's searches are held on positions
// near the end of a game, where it is quick.
#pragma once

#include "engine/Position.h"

// Whether `attacker` wins the position against every defence within `moves` moves of its
// own (by default, at all), by trying every move.
bool WinsWithin(const engine::Position& position, engine::Player attacker, int moves = CellCount);
