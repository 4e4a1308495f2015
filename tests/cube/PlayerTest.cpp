// SPDX-License-Identifier: GPL-3.0-or-later
// The two players and the ways the cube names them.
#include "cube/Player.h"

#include <gtest/gtest.h>

// Each player's cell state names the player back, and the opponent is the other one.
TEST(Player, StatesAndNumbersNameThePlayer) {
    for (Player player : Players) {
        SCOPED_TRACE(Number(player));
        EXPECT_EQ(OwnerOf(StateOf(player)), player);
        EXPECT_NE(Opponent(player), player);
        EXPECT_EQ(Opponent(Opponent(player)), player);
        EXPECT_EQ(Players[IndexOf(player)], player);
    }
    EXPECT_EQ(StateOf(Player::First), 1);
    EXPECT_EQ(StateOf(Player::Second), -1);
    EXPECT_EQ(Number(Player::First), 1);
    EXPECT_EQ(Number(Player::Second), 2);
}

// An empty cell and a loaded game's other digits hold nobody's piece.
TEST(Player, OtherStatesAreNobodys) {
    for (int state : {0, 2, 3, 9, -2}) EXPECT_EQ(OwnerOf(state), std::nullopt) << state;
}
