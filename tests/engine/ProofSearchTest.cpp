// SPDX-License-Identifier: GPL-3.0-or-later
// The proof search against a plain search of every move on positions near the end of the
// game, where that is quick.
#include "engine/ProofSearch.h"
#include "RandomGames.h"
#include "engine/Position.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Whether `attacker` wins the position against every defence, by trying every move.
bool AttackerWins(const Position& position, Player attacker) {
    const bool attacking = position.ToMove == attacker;
    CellMask empty = position.Empty();
    if (empty == 0) return false;
    for (; empty != 0; empty &= empty - 1) {
        const int cell = First(empty);
        const Position next = position.Play(cell);
        const bool wins = CompletesLine(next.Waiting(), next.Mover(), cell)
                              ? attacking
                              : AttackerWins(next, attacker);
        if (wins == attacking) return attacking;
    }
    return !attacking;
}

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
            const bool expected = AttackerWins(position, attacker);
            ASSERT_EQ(outcome, expected ? Outcome::Win : Outcome::Loss);
            (expected ? wins : losses)++;
            // What the table knows of the moves is right.
            for (const ProofSearch::Move& move : search.Moves(position, attacker)) {
                if (move.Result == Outcome::Unknown) continue;
                const Position next = position.Play(move.Cell);
                const bool won = CompletesLine(next.Waiting(), next.Mover(), move.Cell)
                                     ? position.ToMove == attacker
                                     : AttackerWins(next, attacker);
                EXPECT_EQ(move.Result, won ? Outcome::Win : Outcome::Loss) << "move " << move.Cell;
            }
            if (position.ToMove != attacker || !expected) continue;
            const std::optional<int> move = search.WinningMove(position);
            ASSERT_TRUE(move.has_value());
            const Position next = position.Play(*move);
            EXPECT_TRUE(CompletesLine(next.Waiting(), next.Mover(), *move) ||
                        AttackerWins(next, attacker))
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
