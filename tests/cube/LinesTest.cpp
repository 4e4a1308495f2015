// SPDX-License-Identifier: GPL-3.0-or-later
// The 76 lines and the rule that finds the first complete one, without a board.
#include "cube/Lines.h"
#include "LineTable.h"
#include "cube/Rules.h"

#include <bit>
#include <gtest/gtest.h>
#include <string>

namespace {

std::string Trace(std::size_t index) {
    return "line " + std::to_string(index + 1) + ", " + ExpectedLines[index].Name;
}

CellStates WithLine(CellStates states, std::size_t index, int state) {
    for (LayerPos cell : ExpectedLines[index].Cells) states[CellIndex(cell)] = state;
    return states;
}

bool Disjoint(const ExpectedLine& a, const ExpectedLine& b) {
    for (LayerPos x : a.Cells)
        for (LayerPos y : b.Cells)
            if (CellIndex(x) == CellIndex(y)) return false;
    return true;
}

} // namespace

// The game's lines are the 76 of the rules, in the result test's order, cells in their order.
TEST(Lines, FollowTheOrderOfTheResultTest) {
    ASSERT_EQ(Lines.size(), ExpectedLines.size());
    for (std::size_t i = 0; i < Lines.size(); ++i) {
        SCOPED_TRACE(Trace(i));
        EXPECT_EQ(Lines[i].Family, ExpectedLines[i].Family);
        for (std::size_t k = 0; k < 4; ++k)
            EXPECT_EQ(Lines[i].Cells[k], CellIndex(ExpectedLines[i].Cells[k])) << "cell " << k;
    }
}

// Each line filled alone by either player is found, and three of its cells are not enough.
TEST(FirstCompleteLine, FindsEveryLineAloneButNotThreeOfItsCells) {
    const CellStates empty{};
    EXPECT_EQ(FirstCompleteLine(empty), -1);
    for (std::size_t i = 0; i < ExpectedLines.size(); ++i) {
        SCOPED_TRACE(Trace(i));
        for (int player : {1, -1}) {
            const CellStates full = WithLine(empty, i, player);
            EXPECT_EQ(FirstCompleteLine(full), static_cast<int>(i)) << "player " << player;
            for (LayerPos cell : ExpectedLines[i].Cells) {
                CellStates gap = full;
                gap[CellIndex(cell)] = 0;
                EXPECT_EQ(FirstCompleteLine(gap), -1);
                gap[CellIndex(cell)] = -player;
                EXPECT_EQ(FirstCompleteLine(gap), -1);
            }
        }
    }
}

// With two complete lines the earlier one in table order counts, whoever owns either.
TEST(FirstCompleteLine, TheEarlierOfTwoCompleteLinesCounts) {
    for (std::size_t i = 0; i < ExpectedLines.size(); ++i)
        for (std::size_t j = i + 1; j < ExpectedLines.size(); ++j) {
            if (!Disjoint(ExpectedLines[i], ExpectedLines[j])) continue;
            for (int first : {1, -1})
                for (int second : {1, -1}) {
                    const CellStates states = WithLine(WithLine({}, j, second), i, first);
                    ASSERT_EQ(FirstCompleteLine(states), static_cast<int>(i))
                        << Trace(i) << " owned by " << first << ", " << Trace(j) << " by "
                        << second;
                }
        }
}

// A loaded game's other digits are nobody's pieces: a line of four of them is complete for
// nobody, and one among three pieces leaves the line open, while a later line of one player
// still counts.
TEST(FirstCompleteLine, OtherDigitsCompleteNoLine) {
    for (int digit = 3; digit <= 9; ++digit) {
        SCOPED_TRACE(digit);
        CellStates states = WithLine({}, 0, digit);
        EXPECT_EQ(FirstCompleteLine(states), -1);
        states = WithLine(states, 75, -1);
        EXPECT_EQ(FirstCompleteLine(states), 75);
        states = WithLine({}, 0, 1);
        states[CellIndex(ExpectedLines[0].Cells[2])] = digit;
        EXPECT_EQ(FirstCompleteLine(states), -1);
    }
}

// A piece at (0,5) that completes pillar 5 and row 1 of layer 0 completes line 6 first.
TEST(FirstCompleteLine, PillarFiveComesBeforeRowOneOfLayerZero) {
    CellStates states{};
    for (int cell : {CellIndex(1, 5), CellIndex(2, 5), CellIndex(3, 5), 4, 6, 7}) states[cell] = 1;
    EXPECT_EQ(FirstCompleteLine(states), -1);
    states[5] = 1;
    EXPECT_EQ(FirstCompleteLine(states), 5);
    // Without the pillar, the same piece completes the row, line 29.
    states[CellIndex(3, 5)] = 0;
    EXPECT_EQ(FirstCompleteLine(states), 28);
}

// The cells on the lines through a cell are those of every line of the table that holds it:
// 7 lines of 3 more cells each at a corner and an inner cell, 4 at an edge or face cell.
TEST(CellsOnLinesThrough, AreTheCellsOfEveryLineThroughTheCell) {
    struct Case {
        const char* kind;
        LayerPos cell;
        int lines;
    };
    for (const Case& c :
         {Case{"corner", {0, 0}, 7}, Case{"corner", {3, 12}, 7}, Case{"edge", {0, 1}, 4},
          Case{"edge", {2, 0}, 4}, Case{"face", {0, 5}, 4}, Case{"face", {1, 4}, 4},
          Case{"inner", {1, 5}, 7}, Case{"inner", {2, 10}, 7}}) {
        SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(CellIndex(c.cell)));
        std::uint64_t expected = 0;
        int lines = 0;
        for (const ExpectedLine& line : ExpectedLines) {
            bool through = false;
            for (LayerPos member : line.Cells)
                through = through || CellIndex(member) == CellIndex(c.cell);
            if (!through) continue;
            ++lines;
            for (LayerPos member : line.Cells) expected |= CellBit(CellIndex(member));
        }
        EXPECT_EQ(lines, c.lines);
        EXPECT_EQ(CellsOnLinesThrough(CellIndex(c.cell)), expected);
        EXPECT_EQ(std::popcount(expected), 1 + 3 * c.lines);
    }
}
