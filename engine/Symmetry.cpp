// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Symmetry.h"

#include <algorithm>

namespace engine {

namespace {

// Maps of one coordinate (0 to 3) that keep lines lines when applied to all three at once:
// they commute with reading the coordinate backwards.
constexpr std::array<std::array<int, 4>, 4> InnerOuterExchanges{{
    {0, 1, 2, 3},
    {0, 2, 1, 3},
    {1, 0, 3, 2},
    {2, 0, 3, 1},
}};

// For each new axis, the old axis its coordinate is read from.
constexpr std::array<std::array<int, 3>, 6> AxisOrders{{
    {0, 1, 2},
    {0, 2, 1},
    {1, 0, 2},
    {1, 2, 0},
    {2, 0, 1},
    {2, 1, 0},
}};

// Combines 4 exchanges, 6 axis orders and 8 sets of flips into 192 maps, which SymmetryCount has
// to match. The first of each is the identity, so symmetry 0 leaves every cell in place.
constexpr std::array<Permutation, SymmetryCount> MakeSymmetries() {
    std::array<Permutation, SymmetryCount> all{};
    int n = 0;
    for (const auto& exchange : InnerOuterExchanges)
        for (const auto& order : AxisOrders)
            for (int flips = 0; flips < 8; ++flips) {
                for (int cell = 0; cell < CellCount; ++cell) {
                    const int position = PositionOf(cell);
                    const std::array<int, 3> from{LayerOf(cell), RowOf(position),
                                                  ColumnOf(position)};
                    std::array<int, 3> to{};
                    for (int axis = 0; axis < 3; ++axis) {
                        // With exchange {1, 0, 3, 2}, axes in their own order and flips 1, layer
                        // 0, row 2, column 3 goes to layer 2, row 3, column 2: only the layer, 1
                        // after the exchange, is turned round.
                        const int value = exchange[from[order[axis]]];
                        to[axis] = (flips >> axis) & 1 ? SideLength - 1 - value : value;
                    }
                    all[n][cell] =
                        static_cast<std::uint8_t>(CellIndex(to[0], PositionAt(to[1], to[2])));
                }
                ++n;
            }
    return all;
}

} // namespace

// Made when the program starts: too long a computation for some compilers' constant
// evaluation.
const std::array<Permutation, SymmetryCount> Symmetries = MakeSymmetries();

namespace {

// For each cell, its image under each symmetry as a mask: one cell's images lie together,
// as the images of a position are made a cell at a time.
const std::array<std::array<CellMask, SymmetryCount>, CellCount> CellImages = [] {
    // Reads Symmetries, also filled at program start. Objects of one source file are initialised
    // in the order of their definitions, so this table must stay below that one.
    std::array<std::array<CellMask, SymmetryCount>, CellCount> images{};
    for (int s = 0; s < SymmetryCount; ++s)
        for (int cell = 0; cell < CellCount; ++cell) images[cell][s] = CellBit(Symmetries[s][cell]);
    return images;
}();

} // namespace

CellMask Image(int symmetry, CellMask cells) {
    CellMask image = 0;
    for (; cells != 0; cells &= cells - 1) image |= CellImages[First(cells)][symmetry];
    return image;
}

int Preimage(int symmetry, int cell) {
    const Permutation& map = Symmetries[symmetry];
    // A symmetry is a permutation, so a cell on the board occurs exactly once in the map, and its
    // index is the cell that is moved there.
    return static_cast<int>(std::find(map.begin(), map.end(), cell) - map.begin());
}

Images::Images(const Position& position) {
    for (int p = 0; p < 2; ++p)
        for (CellMask cells = position.Cells[p]; cells != 0; cells &= cells - 1) {
            const int cell = First(cells);
            for (int s = 0; s < SymmetryCount; ++s) image[p][s] |= CellImages[cell][s];
        }
}

// The image of a position with one more piece is the old image with that piece's image added, so
// this gives the same masks as building them anew. Pieces can only be added, not taken back.
void Images::Add(Player player, int cell) {
    auto& mine = image[static_cast<int>(player)];
    for (int s = 0; s < SymmetryCount; ++s) mine[s] |= CellImages[cell][s];
}

// Compares the first player's mask, then the second's where those are equal. Symmetric positions
// have the same set of images and so the same smallest one, which is why it can serve as their
// common key.
int Images::SmallestSymmetry() const {
    int smallest = 0;
    for (int s = 1; s < SymmetryCount; ++s)
        if (std::array<CellMask, 2>{image[0][s], image[1][s]} <
            std::array<CellMask, 2>{image[0][smallest], image[1][smallest]})
            smallest = s;
    return smallest;
}

std::array<CellMask, 2> Images::Smallest() const {
    const int s = SmallestSymmetry();
    return {image[0][s], image[1][s]};
}

// Gives what Add and then Smallest would, but leaves the images alone, so that many moves can be
// tried on one object. Every symmetry is tried again, since the new piece can make another image
// the smallest.
std::array<CellMask, 2> Images::SmallestWith(Player player, int cell) const {
    const int p = static_cast<int>(player);
    std::array<CellMask, 2> best{};
    for (int s = 0; s < SymmetryCount; ++s) {
        std::array<CellMask, 2> candidate{image[0][s], image[1][s]};
        candidate[p] |= CellImages[cell][s];
        // The first candidate is always taken, because best starts as zeros, and no candidate is
        // smaller than that.
        if (s == 0 || candidate < best) best = candidate;
    }
    return best;
}

Position Canonical(const Position& position) {
    // Symmetries move cells but never exchange the players, so the player to move stays the same.
    return {Images(position).Smallest(), position.ToMove};
}

} // namespace engine

namespace engine {

std::vector<int> DistinctMoves(const Position& position) {
    const Images images(position);
    std::vector<int> moves;
    std::vector<std::array<CellMask, 2>> seen;
    for (CellMask empty = position.Empty(); empty != 0; empty &= empty - 1) {
        const int cell = First(empty);
        const std::array<CellMask, 2> image = images.SmallestWith(position.ToMove, cell);
        // Two moves are equal when the positions after them share their smallest image; the lowest
        // cell stands for them all. An empty board gives two moves, one for the 8 corners and 8
        // centre cells and one for the other 48.
        if (std::find(seen.begin(), seen.end(), image) != seen.end()) continue;
        seen.push_back(image);
        moves.push_back(cell);
    }
    return moves;
}

} // namespace engine
