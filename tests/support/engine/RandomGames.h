// SPDX-License-Identifier: GPL-3.0-or-later
// Positions of random games, for the engine's tests and benchmarks.
#pragma once

#include "engine/Position.h"

#include <cstdint>
#include <random>
#include <vector>

// The position after `pieces` moves of a random game, each on an empty cell drawn from
// `random`; it may hold complete lines.
engine::Position RandomGame(std::mt19937_64& random, int pieces);

// `count` positions of random games with `fewest` to `most` pieces in which nobody has a
// complete line.
std::vector<engine::Position> RandomPositions(int count, int fewest, int most, std::uint64_t seed);
