// SPDX-License-Identifier: GPL-3.0-or-later
// The proof search against a plain search of every move on positions near the end of the
// game, where that is quick.
#include "engine/ProofSearch.h"
#include "RandomGames.h"
#include "TryEveryMove.h"
#include "engine/Position.h"
#include "engine/Strategy.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

using namespace engine;

namespace {

std::string Describe(const Position& position) {
    return "player 1 " + std::to_string(position.Cells[0]) + ", player 2 " +
           std::to_string(position.Cells[1]) + ", player " +
           std::to_string(static_cast<int>(position.ToMove) + 1) + " to move";
}

} // namespace

// For either player as the attacker, whoever is to move, the proof search settles each
// position as the plain search does (a draw is no win), what it knows of each move is right,
// and its winning move wins.
TEST(ProofSearch, AgreesWithTryingEveryMove) {
    int wins = 0, losses = 0;
    for (const Position& position : RandomPositions(300, CellCount - 9, CellCount - 9, 5)) {
        for (Player attacker : {Player::First, Player::Second}) {
            SCOPED_TRACE(Describe(position) + ", attacker " +
                         std::to_string(static_cast<int>(attacker) + 1));
            ProofSearch search(1 << 20, {});
            const Outcome outcome = search.Prove(position, attacker);
            const bool expected = WinsWithin(position, attacker);
            ASSERT_EQ(outcome, expected ? Outcome::Win : Outcome::Loss);
            (expected ? wins : losses)++;
            // What the table knows of the moves is right.
            for (const ProofSearch::Move& move : search.Moves(position, attacker)) {
                if (move.Result == Outcome::Unknown) continue;
                const Position next = position.Play(move.Cell);
                const bool won = CompletesLine(next.Waiting(), next.Mover(), move.Cell)
                                     ? position.ToMove == attacker
                                     : WinsWithin(next, attacker);
                EXPECT_EQ(move.Result, won ? Outcome::Win : Outcome::Loss) << "move " << move.Cell;
            }
            if (position.ToMove != attacker || !expected) continue;
            const std::optional<int> move = search.WinningMove(position);
            ASSERT_TRUE(move.has_value());
            const Position next = position.Play(*move);
            EXPECT_TRUE(CompletesLine(next.Waiting(), next.Mover(), *move) ||
                        WinsWithin(next, attacker))
                << "move " << *move;
        }
    }
    EXPECT_GT(wins, 50);
    EXPECT_GT(losses, 50);
}

// Out of positions, the search says it does not know.
TEST(ProofSearch, StopsWithinItsBudget) {
    Position position;
    for (int cell : {0, 21, 63}) position = position.Play(cell);
    ProofSearch search(1 << 20, {});
    EXPECT_EQ(search.Prove(position, Player::First, 100), Outcome::Unknown);
    EXPECT_LE(search.Positions(), 200u);
}

// The length of the strategy found bounds the win from above: the attacker wins within as
// many moves of its own, which its moves left can hold.
TEST(ProofSearch, StrategyLengthBoundsTheWin) {
    int checked = 0;
    for (const Position& position : RandomPositions(300, 20, 40, 13))
        for (Player attacker : {Player::First, Player::Second}) {
            SCOPED_TRACE(Describe(position) + ", attacker " +
                         std::to_string(static_cast<int>(attacker) + 1));
            // Wins at once say little.
            if (position.ToMove == attacker &&
                WinningCells(position.Of(attacker), position.Of(Opponent(attacker))) != 0)
                continue;
            ProofSearch search(1 << 20, {});
            if (search.Prove(position, attacker, 20'000) != Outcome::Win) continue;
            const std::optional<int> length = StrategyLength(search, position, attacker, 20'000);
            ASSERT_TRUE(length.has_value());
            EXPECT_GE(*length, 1);
            EXPECT_LE(*length, (Count(position.Empty()) + (position.ToMove == attacker)) / 2);
            // The search of every move is quick for short wins only.
            if (*length > 3) continue;
            EXPECT_TRUE(WinsWithin(position, attacker, *length)) << "length " << *length;
            checked += *length > 1;
        }
    EXPECT_GT(checked, 10);
}
