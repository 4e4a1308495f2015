// SPDX-License-Identifier: GPL-3.0-or-later
// The symmetry group of the cube's lines and the canonical form of a position.
#include "engine/Symmetry.h"
#include "RandomGames.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <random>
#include <set>
#include <vector>

using namespace engine;

namespace {

bool Collinear(int a, int b) {
    for (CellMask line : LineMasks)
        if ((line & CellBit(a)) && (line & CellBit(b))) return true;
    return false;
}

// Counts the permutations of the cells that keep every pair of cells on a line
// on a line and every other pair off lines, by trying images cell by cell.
class AutomorphismCount {
public:
    AutomorphismCount() {
        for (int a = 0; a < CellCount; ++a)
            for (int b = 0; b < CellCount; ++b) collinear[a][b] = a != b && Collinear(a, b);
    }

    int Count() {
        Extend(0);
        return found;
    }

private:
    void Extend(int cell) {
        if (cell == CellCount) {
            ++found;
            return;
        }
        for (int image = 0; image < CellCount; ++image) {
            if (used[image]) continue;
            bool fits = true;
            for (int before = 0; before < cell && fits; ++before)
                fits = collinear[cell][before] == collinear[image][map[before]];
            if (!fits) continue;
            used[image] = true;
            map[cell] = image;
            Extend(cell + 1);
            used[image] = false;
        }
    }

    std::array<std::array<bool, CellCount>, CellCount> collinear{};
    std::array<int, CellCount> map{};
    std::array<bool, CellCount> used{};
    int found = 0;
};

} // namespace

// Exactly 192 permutations keep the lines: the table's, distinct, the identity
// first, each mapping every line onto a line.
TEST(Symmetries, AreTheCubesOneHundredNinetyTwoLineMaps) {
    std::set<Permutation> distinct(Symmetries.begin(), Symmetries.end());
    EXPECT_EQ(distinct.size(), 192u);
    for (int cell = 0; cell < CellCount; ++cell) EXPECT_EQ(Symmetries[0][cell], cell);
    const std::set<CellMask> lines(LineMasks.begin(), LineMasks.end());
    for (int s = 0; s < SymmetryCount; ++s) {
        Permutation sorted = Symmetries[s];
        std::sort(sorted.begin(), sorted.end());
        for (int cell = 0; cell < CellCount; ++cell) ASSERT_EQ(sorted[cell], cell) << s;
        for (CellMask line : LineMasks) EXPECT_TRUE(lines.count(Image(s, line))) << s;
    }
    // No other permutation keeps the lines: a search over all of them finds the
    // same number.
    EXPECT_EQ(AutomorphismCount().Count(), 192);
}

// The symmetries are a group: the composition of any two is one of them.
TEST(Symmetries, ComposeIntoEachOther) {
    const std::set<Permutation> group(Symmetries.begin(), Symmetries.end());
    for (const Permutation& a : Symmetries)
        for (const Permutation& b : Symmetries) {
            Permutation ab{};
            for (int cell = 0; cell < CellCount; ++cell) ab[cell] = a[b[cell]];
            ASSERT_TRUE(group.count(ab));
        }
}

// The canonical form is the smallest image, and every image of a position has
// the same one.
TEST(Canonical, IsTheSmallestImageAndTheSameForAllImages) {
    std::mt19937_64 random(7);
    for (int pieces : {0, 1, 2, 5, 12, 30, 63}) {
        SCOPED_TRACE(pieces);
        const Position position = RandomGame(random, pieces);
        const Position canonical = Canonical(position);
        std::array<CellMask, 2> smallest{~CellMask{0}, ~CellMask{0}};
        for (int s = 0; s < SymmetryCount; ++s) {
            const Position image{{Image(s, position.Cells[0]), Image(s, position.Cells[1])},
                                 position.ToMove};
            smallest = std::min(smallest, image.Cells);
            ASSERT_EQ(Canonical(image), canonical) << "symmetry " << s;
        }
        EXPECT_EQ(canonical.Cells, smallest);
        EXPECT_EQ(canonical.ToMove, position.ToMove);
    }
}

// Images kept up to date move by move give the canonical form of the position
// reached.
TEST(Canonical, FollowsMovesAddedToTheImages) {
    std::mt19937_64 random(11);
    Position position = RandomGame(random, 9);
    Images images(position);
    for (int move = 0; move < 20; ++move) {
        int cell;
        do cell = static_cast<int>(random() % CellCount);
        while (!(position.Empty() & CellBit(cell)));
        EXPECT_EQ(images.SmallestWith(position.ToMove, cell), Canonical(position.Play(cell)).Cells);
        images.Add(position.ToMove, cell);
        position = position.Play(cell);
        EXPECT_EQ(images.Smallest(), Canonical(position).Cells);
    }
}
