// SPDX-License-Identifier: GPL-3.0-or-later
// The hint analysis without a board: which empty cells complete a line of three.
#include "HintPositions.h"
#include "cube/Lines.h"
#include "cube/Rules.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

struct FamilyLine {
    std::string Name;
    LineFamily Family;
    // Cells in cell order, c0 to c3.
    std::array<int, 4> Cells;
};

// The 76 lines built from the rules of their seven families, i running over c0..c3.
std::vector<FamilyLine> FamilyLines() {
    std::vector<FamilyLine> lines;
    auto add = [&lines](std::string name, LineFamily family, auto cell) {
        std::array<int, 4> cells{};
        for (int i = 0; i < 4; ++i) cells[i] = CellIndex(cell(i));
        lines.push_back({std::move(name), family, cells});
    };
    using enum LineFamily;
    for (int p = 0; p < 16; ++p)
        add("pillar at " + std::to_string(p), Pillar, [p](int i) { return LayerPos{i, p}; });
    for (int L = 0; L < 4; ++L)
        for (int r = 0; r < 4; ++r) {
            const std::string of = " " + std::to_string(r) + " of layer " + std::to_string(L);
            add("row" + of, Row, [=](int i) { return LayerPos{L, 4 * r + i}; });
            add("column" + of, Column, [=](int i) { return LayerPos{L, r + 4 * i}; });
        }
    for (int L = 0; L < 4; ++L) {
        const std::string of = " diagonal of layer " + std::to_string(L);
        add("falling" + of, LayerDiagonal, [=](int i) { return LayerPos{L, 5 * i}; });
        add("rising" + of, LayerDiagonal, [=](int i) { return LayerPos{L, 3 + 3 * i}; });
    }
    for (int r = 0; r < 4; ++r) {
        const std::string row = " row-plane diagonal through row " + std::to_string(r);
        add("forward" + row, RowPlaneDiagonal, [=](int i) { return LayerPos{i, 4 * r + i}; });
        add("backward" + row, RowPlaneDiagonal, [=](int i) { return LayerPos{i, 4 * r + 3 - i}; });
        const std::string column = " column-plane diagonal through column " + std::to_string(r);
        add("forward" + column, ColumnPlaneDiagonal, [=](int i) { return LayerPos{i, r + 4 * i}; });
        add("backward" + column, ColumnPlaneDiagonal, [=](int i) {
            return LayerPos{i, r + 12 - 4 * i};
        });
    }
    add("body diagonal from (0,0)", BodyDiagonal, [](int i) { return LayerPos{i, 5 * i}; });
    add("body diagonal from (0,15)", BodyDiagonal, [](int i) { return LayerPos{i, 15 - 5 * i}; });
    add("body diagonal from (0,3)", BodyDiagonal, [](int i) { return LayerPos{i, 3 + 3 * i}; });
    add("body diagonal from (0,12)", BodyDiagonal, [](int i) { return LayerPos{i, 12 - 3 * i}; });
    return lines;
}

std::string Show(std::uint64_t mask) {
    std::string cells;
    for (int k = 0; k < CellCount; ++k)
        if (mask & CellBit(k))
            cells += " (" + std::to_string(LayerOf(k)) + "," + std::to_string(PositionOf(k)) + ")";
    return cells.empty() ? " none" : cells;
}

} // namespace

// The table holds exactly the lines of the seven families, each in its family.
TEST(CompletionCells, TheTableHoldsTheLinesOfTheSevenFamilies) {
    auto sorted = [](LineFamily family, std::array<int, 4> cells) {
        std::sort(cells.begin(), cells.end());
        return std::pair{static_cast<int>(family), cells};
    };
    std::vector<std::pair<int, std::array<int, 4>>> expected, table;
    for (const FamilyLine& line : FamilyLines())
        expected.push_back(sorted(line.Family, line.Cells));
    for (const Line& line : Lines) table.push_back(sorted(line.Family, line.Cells));
    std::sort(expected.begin(), expected.end());
    std::sort(table.begin(), table.end());
    EXPECT_EQ(expected.size(), 76u);
    EXPECT_EQ(table, expected);
}

// Three pieces of one player alone on any line mark exactly the line's fourth cell, whichever
// of the four cells is left empty and whichever player it is.
TEST(CompletionCells, EveryLineMarksItsFourthCellForEitherPlayer) {
    for (const FamilyLine& line : FamilyLines())
        for (int player : {1, -1})
            for (int gap = 0; gap < 4; ++gap) {
                SCOPED_TRACE(line.Name + ", player " + std::to_string(player) + ", c" +
                             std::to_string(gap) + " empty");
                CellStates states{};
                for (int i = 0; i < 4; ++i)
                    if (i != gap) states[line.Cells[i]] = player;
                EXPECT_EQ(Show(CompletionCells(states)), Show(CellBit(line.Cells[gap])));
            }
}

// A line marks nothing with three of one player and one of the other, with two of each, with
// two pieces and two empty cells, or when one player fills it.
TEST(CompletionCells, LinesWithoutThreeAndAGapGetNoMark) {
    for (const FamilyLine& line : FamilyLines()) {
        std::vector<std::pair<std::string, std::array<int, 4>>> fillings;
        for (int player : {1, -1}) {
            const std::string who = player == 1 ? "player 1" : "player 2";
            for (int odd = 0; odd < 4; ++odd) {
                std::array<int, 4> three{player, player, player, player};
                three[odd] = -player;
                fillings.push_back(
                    {"three of " + who + ", c" + std::to_string(odd) + " not", three});
            }
            fillings.push_back({"full line of " + who, {player, player, player, player}});
        }
        for (int a = 0; a < 4; ++a)
            for (int b = a + 1; b < 4; ++b) {
                const std::string pair = "c" + std::to_string(a) + " and c" + std::to_string(b);
                std::array<int, 4> mixed{-1, -1, -1, -1}, two1{}, two2{};
                mixed[a] = mixed[b] = 1;
                two1[a] = two1[b] = 1;
                two2[a] = two2[b] = -1;
                fillings.push_back({"two of each, player 1 on " + pair, mixed});
                fillings.push_back({"player 1 on " + pair + " only", two1});
                fillings.push_back({"player 2 on " + pair + " only", two2});
            }
        for (const auto& [name, filling] : fillings) {
            SCOPED_TRACE(line.Name + ", " + name);
            CellStates states{};
            for (int i = 0; i < 4; ++i) states[line.Cells[i]] = filling[i];
            EXPECT_EQ(Show(CompletionCells(states)), Show(0));
        }
    }
}

// Names a known position in the test's messages.
void PrintTo(const HintPosition& position, std::ostream* out) {
    *out << position.Name;
}

namespace {

class KnownPosition : public ::testing::TestWithParam<HintPosition> {};

} // namespace

// Known positions get their completion cells marked.
TEST_P(KnownPosition, MarksItsCompletionCells) {
    EXPECT_EQ(Show(CompletionCells(GetParam().States())), Show(GetParam().Expected));
}

INSTANTIATE_TEST_SUITE_P(Hints, KnownPosition, ::testing::ValuesIn(HintPositions),
                         [](const auto& info) {
                             // The name in camel case, without its punctuation.
                             std::string name;
                             bool upper = true;
                             for (const char* c = info.param.Name; *c; ++c) {
                                 const bool alnum = std::isalnum(static_cast<unsigned char>(*c));
                                 if (alnum)
                                     name += upper ? static_cast<char>(std::toupper(*c)) : *c;
                                 upper = !alnum;
                             }
                             return name;
                         });

// A full cube, whatever lines it holds, has no empty cell and gets no mark.
TEST(CompletionCells, FullCubeGetsNoMark) {
    CellStates states{};
    for (int k = 0; k < CellCount; ++k) states[k] = k % 3 == 0 ? 1 : -1;
    EXPECT_EQ(CompletionCells(states), 0u);
}

// Only the players' pieces count: three cells holding one stray loaded digit, on a pillar
// or on a diagonal, mark nothing, while three of one player's pieces do.
TEST(CompletionCells, EqualStrayStatesMarkNothing) {
    for (int digit : {3, 7, 9}) {
        SCOPED_TRACE(digit);
        CellStates states{};
        for (int layer = 0; layer < 3; ++layer) states[CellIndex(layer, 5)] = digit;
        for (int cell : {0, 5, 10}) states[cell] = digit;
        EXPECT_EQ(CompletionCells(states), 0u);
        for (int layer = 0; layer < 3; ++layer) states[CellIndex(layer, 6)] = -1;
        EXPECT_EQ(Show(CompletionCells(states)), Show(Mask({{3, 6}})));
    }
}
