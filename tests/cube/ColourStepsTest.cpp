// SPDX-License-Identifier: GPL-3.0-or-later
// Stepping a player's colour up and down through the ten colours.
#include "cube/ColourSteps.h"

#include <gtest/gtest.h>
#include <string>

namespace {

enum class Direction { Up, Down };

struct Step {
    Direction Way;
    int Colour, Other, Expected;
};

std::string Describe(const Step& step) {
    return std::string(step.Way == Direction::Up ? "up" : "down") + " from " +
           std::to_string(step.Colour) + " with the other at " + std::to_string(step.Other);
}

int Apply(Direction way, int colour, int other) {
    return way == Direction::Up ? ColourUp(colour, other) : ColourDown(colour, other);
}

const Step Steps[] = {
    // The examples of the settings screen.
    {Direction::Up, 3, 7, 4},
    {Direction::Up, 0, 1, 2},
    {Direction::Up, 8, 9, 0},
    {Direction::Up, 9, 5, 0},
    {Direction::Up, 9, 0, 1},
    {Direction::Down, 5, 2, 4},
    {Direction::Down, 2, 1, 0},
    {Direction::Down, 1, 0, 9},
    {Direction::Down, 0, 1, 9},
    {Direction::Down, 0, 9, 8},
    // The wrap at 9 and at 0 with the other colour far away.
    {Direction::Up, 9, 4, 0},
    {Direction::Down, 0, 4, 9},
    // Skipping the other's colour inside the range (the examples skip it across the wrap).
    {Direction::Up, 5, 6, 7},
    {Direction::Down, 5, 4, 3},
    {Direction::Up, 7, 8, 9},
    {Direction::Down, 3, 2, 1},
    // Two equal colours, as a loaded game may give, step away by one.
    {Direction::Up, 4, 4, 5},
    {Direction::Down, 4, 4, 3},
    {Direction::Up, 9, 9, 0},
    {Direction::Down, 0, 0, 9},
};

} // namespace

// One step goes to the neighbouring colour, wrapping between 9 and 0, and one further when
// the neighbour is the other player's.
TEST(ColourSteps, GiveTheNeighbourUnlessTheOtherPlayerHoldsIt) {
    for (const Step& step : Steps) {
        SCOPED_TRACE(Describe(step));
        EXPECT_EQ(Apply(step.Way, step.Colour, step.Other), step.Expected);
    }
}

// From any pair of different colours, nine steps in one direction visit each of the nine
// colours the other player does not hold exactly once and come back; a step down undoes a
// step up.
TEST(ColourSteps, WalkThroughEveryFreeColourAndNeverOntoTheOther) {
    for (int other = 0; other < 10; ++other)
        for (int start = 0; start < 10; ++start) {
            if (start == other) continue;
            SCOPED_TRACE("start " + std::to_string(start) + ", other " + std::to_string(other));
            for (Direction way : {Direction::Up, Direction::Down}) {
                bool seen[10] = {};
                int colour = start;
                for (int k = 0; k < 9; ++k) {
                    colour = Apply(way, colour, other);
                    ASSERT_GE(colour, 0);
                    ASSERT_LE(colour, 9);
                    EXPECT_NE(colour, other);
                    EXPECT_FALSE(seen[colour]) << colour << " twice";
                    seen[colour] = true;
                }
                EXPECT_EQ(colour, start);
            }
            EXPECT_EQ(ColourDown(ColourUp(start, other), other), start);
            EXPECT_EQ(ColourUp(ColourDown(start, other), other), start);
        }
}
