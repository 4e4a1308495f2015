// SPDX-License-Identifier: GPL-3.0-or-later
// The symmetries of the cube's lines: the 192 permutations of the cells that map the 76
// lines onto themselves, and the canonical form of a position, its smallest image.
#pragma once

#include "engine/Position.h"

#include <array>
#include <cstdint>
#include <vector>

namespace engine {

inline constexpr int SymmetryCount = 192;

// A permutation of the cells: cell k goes to cell Permutation[k].
using Permutation = std::array<std::uint8_t, CellCount>;

// The cube's 48 rotations and reflections (the three axes in any order, each either way),
// each combined with the 4 maps that exchange inner and outer slices; the identity first.
extern const std::array<Permutation, SymmetryCount> Symmetries;

// The image of a set of cells under a symmetry.
CellMask Image(int symmetry, CellMask cells);

// The cell that a symmetry maps onto `cell`.
int Preimage(int symmetry, int cell);

// The images of one position under every symmetry, kept up to date as pieces are added.
class Images {
public:
    // The images of the empty cube.
    Images() = default;
    // The images of a position.
    explicit Images(const Position& position);

    // Adds a piece of a player (or a cell taken by neither: both players).
    void Add(Player player, int cell);
    // The smallest image: the least image of player 1's cells, ties broken by player 2's.
    std::array<CellMask, 2> Smallest() const;
    // A symmetry that gives the smallest image.
    int SmallestSymmetry() const;
    // The smallest image of the position with one more piece of a player, without changing
    // these images.
    std::array<CellMask, 2> SmallestWith(Player player, int cell) const;

private:
    std::array<std::array<CellMask, SymmetryCount>, 2> image{};
};

// The canonical form of a position: its smallest image, the same player to move.
Position Canonical(const Position& position);

// The empty cells of a position, one of each class of moves that its symmetries make equal
// (they lead to images of one position), in cell order.
std::vector<int> DistinctMoves(const Position& position);

} // namespace engine
