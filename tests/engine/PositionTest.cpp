// SPDX-License-Identifier: GPL-3.0-or-later
// Positions as bit masks: the line masks, the board's cell states and back, won lines.
#include "engine/Position.h"
#include "cube/Lines.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

using namespace engine;

// The masks are the table's lines, and each cell lies on the 4 or 7 lines that hold it.
TEST(LineMasks, AreTheTablesLinesAndEachCellKnowsItsLines) {
    std::set<CellMask> distinct(LineMasks.begin(), LineMasks.end());
    EXPECT_EQ(distinct.size(), 76u);
    for (int i = 0; i < LineCount; ++i) {
        CellMask cells = 0;
        for (int cell : Lines[i].Cells) cells |= CellBit(cell);
        EXPECT_EQ(LineMasks[i], cells) << "line " << i;
    }
    int sevens = 0;
    for (int cell = 0; cell < CellCount; ++cell) {
        SCOPED_TRACE("cell " + std::to_string(cell));
        const CellLines& through = LinesThrough[cell];
        EXPECT_TRUE(through.Count == 4 || through.Count == 7);
        sevens += through.Count == 7;
        int holding = 0;
        for (CellMask line : LineMasks) holding += (line & CellBit(cell)) != 0;
        EXPECT_EQ(through.Count, holding);
        for (int i = 0; i < through.Count; ++i) {
            EXPECT_EQ(through.Mask[i], LineMasks[through.Index[i]]);
            EXPECT_NE(through.Mask[i] & CellBit(cell), 0u);
        }
    }
    // The 8 corners and the 8 cells of the inner cube.
    EXPECT_EQ(sevens, 16);
}

// Empty cells, each player's pieces and a loaded game's other digits come over from the
// board's states, and back, a digit other than 0, 1 and -1 as 3.
TEST(Position, ComesFromTheBoardsCellStatesAndBack) {
    CellStates states{};
    states[0] = 1;
    states[5] = -1;
    states[63] = 1;
    states[20] = 7;
    states[21] = 3;
    states[40] = 9;
    const Position position = FromCellStates(states, Player::Second);
    EXPECT_EQ(position.ToMove, Player::Second);
    EXPECT_EQ(position.Of(Player::First),
              CellBit(0) | CellBit(63) | CellBit(20) | CellBit(21) | CellBit(40));
    EXPECT_EQ(position.Of(Player::Second), CellBit(5) | CellBit(20) | CellBit(21) | CellBit(40));
    EXPECT_EQ(position.Mover(), position.Of(Player::Second));
    EXPECT_EQ(Count(position.Empty()), 64 - 6);

    CellStates expected = states;
    expected[20] = expected[40] = 3;
    EXPECT_EQ(ToCellStates(position), expected);
    EXPECT_EQ(FromCellStates(ToCellStates(position), Player::Second), position);
}

// A cell taken by neither player blocks every line through it, for both players.
TEST(Position, ACellOfNeitherPlayerBlocksItsLines) {
    CellStates states{};
    // Row 0 of layer 0 and the pillar at position 0 hold three of player 1 and a stray digit.
    for (int cell : {1, 2, CellIndex(1, 0), CellIndex(2, 0)}) states[cell] = 1;
    states[3] = 5;
    states[CellIndex(3, 0)] = 8;
    const Position position = FromCellStates(states, Player::First);
    EXPECT_EQ(WinningCells(position.Of(Player::First), position.Of(Player::Second)), 0u);
    states[0] = 1;
    const Position full = FromCellStates(states, Player::Second);
    EXPECT_FALSE(Winner(full).has_value());
    EXPECT_FALSE(CompletesLine(full.Of(Player::First), full.Of(Player::Second), 0));
    // A line of four real pieces is won.
    states[3] = 1;
    const Position won = FromCellStates(states, Player::Second);
    EXPECT_EQ(Winner(won), Player::First);
    EXPECT_TRUE(CompletesLine(won.Of(Player::First), won.Of(Player::Second), 0));
}

// A move fills the cell for the player to move and passes the turn; the cells that complete a
// line are those of a line with three of one's own and nothing of the other's.
TEST(Position, MovesAndWinningCells) {
    Position position;
    for (int cell : {0, 16, 1, 17, 2}) position = position.Play(cell);
    EXPECT_EQ(position.ToMove, Player::Second);
    EXPECT_EQ(position.Of(Player::First), CellBit(0) | CellBit(1) | CellBit(2));
    EXPECT_EQ(position.Of(Player::Second), CellBit(16) | CellBit(17));
    EXPECT_EQ(WinningCells(position.Of(Player::First), position.Of(Player::Second)), CellBit(3));
    EXPECT_EQ(WinningCells(position.Of(Player::Second), position.Of(Player::First)), 0u);
    position = position.Play(18);
    EXPECT_EQ(WinningCells(position.Of(Player::Second), position.Of(Player::First)), CellBit(19));
    EXPECT_FALSE(Winner(position).has_value());
    EXPECT_EQ(Winner(position.Play(40).Play(19)), Player::Second);
    EXPECT_EQ(Winner(position.Play(3)), Player::First);
}
