// SPDX-License-Identifier: GPL-3.0-or-later
// The levels' ways of playing: a ladder in which each level looks at least as far as the one
// below and chooses at least as carefully.
#include "engine/Skill.h"

#include <gtest/gtest.h>
#include <string>

using namespace engine;

// Every budget of a level is at least that of the level below, and some budget is larger.
TEST(Skill, EachLevelLooksAtLeastAsFarAsTheLevelBelow) {
    for (std::size_t i = 1; i < Levels.size(); ++i) {
        const Skill below = Skill::Of(Levels[i - 1]), skill = Skill::Of(Levels[i]);
        SCOPED_TRACE(std::string(LevelName(skill.Strength)));
        EXPECT_EQ(skill.Strength, Levels[i]);
        EXPECT_GE(skill.OwnThreats, below.OwnThreats);
        EXPECT_GE(skill.TheirThreats, below.TheirThreats);
        EXPECT_GE(skill.Proof, below.Proof);
        EXPECT_GE(skill.Defence, below.Defence);
        EXPECT_TRUE(skill.OwnThreats > below.OwnThreats || skill.Proof > below.Proof ||
                    skill.Defence > below.Defence);
    }
}

// The least promise a level accepts lies between nothing and the best move's, and rises with
// the level up to Strong; Perfect, which weighs the more promising moves by its proofs, weighs
// at least those that Good may choose.
TEST(Skill, StrongerLevelsChooseAmongFewerMoves) {
    for (int pieces : {0, 7, 8, 30})
        for (int best : {0, 10, 100, 371}) {
            SCOPED_TRACE("pieces " + std::to_string(pieces) + ", best " + std::to_string(best));
            int previous = 0;
            for (Level level : Levels) {
                const int floor = Skill::Of(level).Floor(best, pieces);
                EXPECT_LE(floor, best) << LevelName(level);
                if (level == Level::Perfect) {
                    EXPECT_GE(floor, Skill::Of(Level::Good).Floor(best, pieces));
                } else {
                    EXPECT_GE(floor, previous) << LevelName(level);
                    previous = floor;
                }
            }
        }
}

// Only Perfect, and only as the first player, plays the book's proved moves.
TEST(Skill, OnlyPerfectPlaysTheBookAsTheFirstPlayer) {
    for (Level level : Levels)
        for (Player player : {Player::First, Player::Second})
            EXPECT_EQ(Skill::Of(level).PlaysTheBook(player),
                      level == Level::Perfect && player == Player::First)
                << LevelName(level);
}
