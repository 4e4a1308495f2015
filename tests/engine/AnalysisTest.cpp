// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis of a position's moves, against trying every move near the end of a game and
// against the book's proof at the start.
#include "RandomGames.h"
#include "ShippedBook.h"
#include "TryEveryMove.h"
#include "engine/Engine.h"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

using namespace engine;

namespace {

constexpr std::size_t SmallTables = 8 << 20;

std::string Describe(const Position& position, int cell) {
    return "player 1 " + std::to_string(position.Cells[0]) + ", player 2 " +
           std::to_string(position.Cells[1]) + ", player " +
           std::to_string(static_cast<int>(position.ToMove) + 1) + " to move, cell " +
           std::to_string(cell);
}

} // namespace

// Every empty cell is judged once, in cell order; what is proved is right, with a bound that
// a win keeps to, and near the end of a game everything is proved.
TEST(Analysis, JudgesEveryMoveAsTryingEveryMoveDoes) {
    Engine engine(ShippedBook(), SmallTables);
    int bounded = 0;
    for (const Position& position : RandomPositions(150, CellCount - 10, CellCount - 10, 19)) {
        const std::vector<MoveWorth> moves = engine.Analyse(position);
        std::vector<int> cells;
        for (const MoveWorth& move : moves) cells.push_back(move.Cell);
        std::vector<int> empty;
        for (CellMask left = position.Empty(); left != 0; left &= left - 1)
            empty.push_back(First(left));
        ASSERT_EQ(cells, empty);
        const Player mover = position.ToMove;
        for (const MoveWorth& move : moves) {
            SCOPED_TRACE(Describe(position, move.Cell));
            const Position next = position.Play(move.Cell);
            const bool completes = CompletesLine(next.Waiting(), next.Mover(), move.Cell);
            const bool wins = completes || WinsWithin(next, mover);
            const bool loses = !completes && WinsWithin(next, Opponent(mover));
            const Worth expected = wins ? Worth::Win : loses ? Worth::Loss : Worth::Draw;
            EXPECT_EQ(move.Worth, expected);
            if (move.Worth != Worth::Win) continue;
            ASSERT_GE(move.Moves, 1);
            EXPECT_TRUE(completes || WinsWithin(next, mover, move.Moves - 1));
            bounded += move.Moves > 1;
        }
    }
    EXPECT_GT(bounded, 10);
}
// From the empty cube every first move wins, the book's proof says, within its longest line;
// after the first player's opening every reply of the second player loses.
TEST(Analysis, KnowsTheBooksWins) {
    Engine engine(ShippedBook(), SmallTables);
    ASSERT_TRUE(engine.HasBook());
    for (const MoveWorth& move : engine.Analyse(Position{})) {
        SCOPED_TRACE(move.Cell);
        EXPECT_EQ(move.Worth, Worth::Win);
        EXPECT_GE(move.Moves, 4);
        EXPECT_LE(move.Moves, CellCount / 2);
    }
    const Position opened = Position{}.Play(engine.BestMove(Position{}, Level::Perfect, 3).Cell);
    for (const MoveWorth& move : engine.Analyse(opened)) EXPECT_EQ(move.Worth, Worth::Loss);
}

// Perfect as the first player keeps to the bound: after its first move on any cell, against
// any replies, it completes a line within the moves the analysis gave that first move.
TEST(Analysis, PerfectWinsWithinTheBound) {
    Engine engine(ShippedBook(), SmallTables);
    const std::vector<MoveWorth> first = engine.Analyse(Position{});
    std::mt19937_64 random(5);
    for (int game = 0; game < 16; ++game) {
        const MoveWorth& opening = first[static_cast<std::size_t>(game * 4 + game % 4)];
        SCOPED_TRACE("first move " + std::to_string(opening.Cell));
        engine.Forget();
        Position position = Position{}.Play(opening.Cell);
        int moves = 1;
        while (!Winner(position)) {
            ASSERT_NE(position.Empty(), 0u);
            int cell;
            if (position.ToMove == Player::First) {
                cell = engine.BestMove(position, Level::Perfect, 1).Cell;
                ++moves;
            } else {
                do cell = static_cast<int>(random() % CellCount);
                while (!(position.Empty() & CellBit(cell)));
            }
            position = position.Play(cell);
        }
        EXPECT_EQ(Winner(position), Player::First);
        EXPECT_LE(moves, opening.Moves);
    }
}
