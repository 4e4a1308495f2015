// SPDX-License-Identifier: GPL-3.0-or-later
// Chance drawn from a seed and a position alone, so that a seed replays its game.
#pragma once

#include "engine/Position.h"

#include <cstdint>

namespace engine {

class Chance {
public:
    Chance(std::uint64_t seed, const Position& position)
        : state(seed ^ position.Cells[0] * 0x9E3779B97F4A7C15u ^
                position.Cells[1] * 0xC2B2AE3D27D4EB4Fu ^
                static_cast<std::uint64_t>(position.ToMove)) {}

    // A number from 0 to n - 1.
    int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }

private:
    std::uint64_t Next() {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15u);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        return z ^ (z >> 31);
    }

    std::uint64_t state;
};

} // namespace engine
