// SPDX-License-Identifier: GPL-3.0-or-later
// Sets of cells as bit masks, and the few questions the engine asks of them, in one place.
#pragma once

#include "cube/Cells.h"

#include <bit>
#include <cstdint>

namespace engine {

// A set of cells, bit k for cell k.
using CellMask = std::uint64_t;

// How many cells the set holds.
constexpr int Count(CellMask cells) {
    return std::popcount(cells);
}

// The lowest cell of a set that is not empty.
constexpr int First(CellMask cells) {
    return std::countr_zero(cells);
}

// The cell of a set with `n` cells of the set below it, n below their count.
constexpr int NthCell(CellMask cells, int n) {
    for (; n > 0; --n) cells &= cells - 1;
    return First(cells);
}

// Whether the set holds more than one cell.
constexpr bool Several(CellMask cells) {
    return (cells & (cells - 1)) != 0;
}

// Whether the set holds exactly one cell.
constexpr bool Single(CellMask cells) {
    return cells != 0 && !Several(cells);
}

// Whether the set holds exactly two cells.
constexpr bool Two(CellMask cells) {
    return Single(cells & (cells - 1));
}

static_assert(Count(0) == 0 && Count(CellBit(5) | CellBit(63)) == 2);
static_assert(First(CellBit(0)) == 0 && First(CellBit(63) | CellBit(40)) == 40);
static_assert(NthCell(CellBit(3) | CellBit(9) | CellBit(60), 1) == 9);
static_assert(!Several(0) && !Several(CellBit(9)) && Several(CellBit(9) | CellBit(10)));
static_assert(!Single(0) && Single(CellBit(63)) && !Single(CellBit(1) | CellBit(2)));
static_assert(!Two(CellBit(3)) && Two(CellBit(3) | CellBit(63)) && !Two(7));

} // namespace engine
