// SPDX-License-Identifier: GPL-3.0-or-later
// The history of a game: moves played, taken back and replayed, and how far Undo and Redo go
// with and without the computer as a player.
#include "game/MoveHistory.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

MoveHistory Played(std::initializer_list<int> cells, int turn = 0) {
    MoveHistory history;
    history.Begin(CellStates{}, turn);
    for (int cell : cells) history.Played(cell);
    return history;
}

} // namespace

// Begin keeps the position and forgets every move, also those taken back.
TEST(MoveHistory, BeginKeepsThePositionAndForgetsTheMoves) {
    MoveHistory history = Played({5, 6, 7});
    history.TakeBack(1);
    CellStates cells{};
    cells[3] = 1;
    history.Begin(cells, 1);
    EXPECT_EQ(history.StartCells(), cells);
    EXPECT_EQ(history.StartTurn(), 1);
    EXPECT_TRUE(history.Moves().empty());
    EXPECT_EQ(history.NextRedo(), -1);
}

// Moves taken back come back last first; replaying the next one keeps the rest, any other
// move forgets them.
TEST(MoveHistory, TakenBackMovesReplayUntilAnotherMoveIsMade) {
    MoveHistory history = Played({10, 20, 30, 40});
    history.TakeBack(1);
    EXPECT_EQ(history.Moves(), std::vector<int>{10});
    EXPECT_EQ(history.NextRedo(), 20);
    history.Played(20);
    EXPECT_EQ(history.NextRedo(), 30);
    history.Played(31);
    EXPECT_EQ(history.Moves(), (std::vector<int>{10, 20, 31}));
    EXPECT_EQ(history.NextRedo(), -1);
    history.TakeBack(5);
    EXPECT_EQ(history.Moves().size(), 3u);
}

// The player to move follows the parity of the start's turn and the moves since.
TEST(MoveHistory, PlayerToMoveFollowsTheTurnsParity) {
    EXPECT_EQ(Played({}, 0).PlayerToMove(0), Player::First);
    EXPECT_EQ(Played({}, 0).PlayerToMove(3), Player::Second);
    EXPECT_EQ(Played({}, 1).PlayerToMove(0), Player::Second);
    EXPECT_EQ(Played({}, 7).PlayerToMove(2), Player::Second);
    EXPECT_EQ(Played({}, 4).PlayerToMove(1), Player::Second);
}

// Undo goes back one move between people, and back to the person's last turn against the
// computer; Redo replays as far forward.
TEST(MoveHistory, UndoAndRedoGoBackToAPersonsTurn) {
    struct Case {
        const char* what;
        int turn, moves;
        std::optional<Player> computer;
        int undoTarget;
    };
    const Case cases[] = {
        {"no move yet", 0, 0, std::nullopt, -1},
        {"two people, one move", 0, 1, std::nullopt, 0},
        {"two people, five moves", 0, 5, std::nullopt, 4},
        {"computer 2, it is thinking", 0, 1, Player::Second, 0},
        {"computer 2 has replied", 0, 2, Player::Second, 0},
        {"computer 2, person's fourth move", 0, 7, Player::Second, 6},
        {"computer 1 has opened", 0, 1, Player::First, -1},
        {"computer 1, person has moved", 0, 2, Player::First, 1},
        {"computer 1 has replied", 0, 3, Player::First, 1},
        {"loaded with player 2 to move, computer 2", 1, 0, Player::Second, -1},
        {"loaded with player 2 to move, computer 2 moved", 1, 1, Player::Second, -1},
        {"loaded with player 2 to move, computer 2, person moved", 1, 2, Player::Second, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MoveHistory history;
        history.Begin(CellStates{}, c.turn);
        for (int k = 0; k < c.moves; ++k) history.Played(k);
        EXPECT_EQ(history.UndoTarget(c.computer), c.undoTarget);
        if (c.undoTarget < 0) continue;
        history.TakeBack(c.undoTarget);
        EXPECT_EQ(history.RedoCount(c.computer), c.moves - c.undoTarget);
    }
}

// Redo stops at the next position in which a person is to move, or at the last move taken
// back when the computer is to move there.
TEST(MoveHistory, RedoStopsAtAPersonsTurn) {
    MoveHistory history = Played({1, 2, 3, 4, 5});
    history.TakeBack(0);
    EXPECT_EQ(history.RedoCount(std::nullopt), 1);
    EXPECT_EQ(history.RedoCount(Player::Second), 2);
    history.Played(1);
    EXPECT_EQ(history.RedoCount(Player::First), 2);
    history.Played(2);
    history.Played(3);
    history.Played(4);
    EXPECT_EQ(history.RedoCount(Player::First), 1);
    EXPECT_EQ(history.RedoCount(Player::Second), 1);
    history.Played(5);
    EXPECT_EQ(history.RedoCount(Player::Second), 0);
}

// Every new game, move and Undo gives the history a new version, also back to a position
// it had before.
TEST(MoveHistory, EveryChangeGivesANewVersion) {
    MoveHistory history;
    std::vector<unsigned> versions{history.Version()};
    history.Begin(CellStates{}, 0);
    versions.push_back(history.Version());
    history.Played(3);
    versions.push_back(history.Version());
    history.TakeBack(0);
    versions.push_back(history.Version());
    history.Played(3);
    versions.push_back(history.Version());
    history.Begin(CellStates{}, 0);
    versions.push_back(history.Version());
    std::sort(versions.begin(), versions.end());
    EXPECT_EQ(std::unique(versions.begin(), versions.end()), versions.end());
}
