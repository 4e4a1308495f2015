// SPDX-License-Identifier: GPL-3.0-or-later
// The ends of a game that the rules do not make: a resignation and an agreed draw finish the
// game and say so in the status line, with no cell changed; the messages of a game over the
// network name the player with the game's name for it and change nothing else.
#include "GameSetUp.h"

#include <gtest/gtest.h>

// Resigning or agreeing a draw finishes the game as it stands: no cell is drawn again, and
// later presses no longer write whose turn it is.
TEST(AgreedEnd, ResigningOrAgreeingADrawFinishesTheGame) {
    const struct {
        const char* What;
        Message Said;
    } table[] = {
        {"player 1 resigns", {MessageId::Resigned, Player::First, "Anna"}},
        {"player 2 resigns", {MessageId::Resigned, Player::Second, "Bela"}},
        {"a draw is agreed", {MessageId::DrawAgreed, std::nullopt, ""}},
    };
    for (const auto& each : table) {
        SCOPED_TRACE(each.What);
        Game game = GameOf("x...o");
        const CellStates cells = game.Cells();
        const Changes changes = each.Said.Who ? game.Resign(*each.Said.Who) : game.AgreeDraw();
        EXPECT_TRUE(game.Finished());
        EXPECT_EQ(changes.Status, each.Said);
        EXPECT_EQ(game.Status(), each.Said);
        EXPECT_TRUE(changes.Cells.empty());
        EXPECT_EQ(changes.Result, NoResult);
        EXPECT_EQ(game.Cells(), cells);
        game.Press(9);
        EXPECT_EQ(game.Status(), each.Said);
    }
}

// Told, the status line names the player as the game names it; the game goes on as it was.
TEST(AgreedEnd, TellingWritesTheStatusLineOnly) {
    Game game = GameOf("x...o", 1);
    game.TakeName(Player::Second, "Cleo");
    for (const Message& said : {Message{MessageId::Waiting, Player::Second, "Cleo"},
                                Message{MessageId::Declined, Player::Second, "Cleo"},
                                Message{MessageId::ConnectionLost, std::nullopt, ""}}) {
        const Changes changes = game.Tell(said.Id, said.Who);
        EXPECT_EQ(changes.Status, said);
        EXPECT_FALSE(game.Finished());
        EXPECT_EQ(game.Turn(), 1);
    }
    game.Press(9);
    EXPECT_EQ(game.Status(), (Message{MessageId::OnTheTurn, Player::First, "Anna"}));
}
