// SPDX-License-Identifier: GPL-3.0-or-later
// Which games the controller counts for the scores: once, at the first end of a game begun by
// Start or by Load of a position that goes on; with the names of the people and the key of the
// computer's strength.
#include "SavedPositions.h"
#include "ViewAndSearch.h"
#include "app/Controller.h"

#include <gtest/gtest.h>
#include <string_view>

namespace {

FinishedGame People(std::optional<Player> winner) {
    return {{ScoreSide{false, "Anna"}, ScoreSide{false, "Bela"}}, winner};
}

class ScoresCount : public ::testing::Test {
protected:
    ScoresCount() {
        view.Boxes = {"Anna", "Bela"};
        play.Start();
    }

    void Press(std::initializer_list<int> cells) {
        for (int cell : cells) play.Press(cell);
    }

    RecordingView view;
    Controller play{view, 7};
};

// Player 1 takes the first row of layer 1 while player 2 plays on layer 2.
constexpr std::initializer_list<int> FirstRowWin = {0, 16, 1, 17, 2, 18, 3};

} // namespace

// A win counts at its end, once: Undo and a different end, and Redo to that end again, count
// nothing more.
TEST_F(ScoresCount, AGameCountsOnceAtItsFirstEnd) {
    Press(FirstRowWin);
    EXPECT_EQ(view.Counted, std::vector<FinishedGame>{People(Player::First)});
    play.Undo();
    Press({40, 19});
    ASSERT_EQ(play.CurrentGame().Status(), (Message{MessageId::Winner, Player::Second, "Bela"}));
    play.Undo();
    play.Redo();
    EXPECT_EQ(view.Counted.size(), 1u);
}

// A game left for a new one counts nothing; the new one counts at its end. The window closing
// counts nothing either.
TEST_F(ScoresCount, AnAbandonedGameCountsNothing) {
    Press({0, 16, 1});
    play.Start();
    EXPECT_TRUE(view.Counted.empty());
    Press(FirstRowWin);
    EXPECT_EQ(view.Counted.size(), 1u);
    play.Start();
    Press({0, 16});
    play.Quit();
    EXPECT_EQ(view.Counted.size(), 1u);
}

// A loaded position that goes on counts at its end, a draw as a draw; a loaded position that
// is over already counts nothing, whatever is pressed then.
TEST_F(ScoresCount, ALoadedGameCountsUnlessItIsOverAlready) {
    std::string cube(DrawnCube);
    cube[0] = '.';
    play.Load(Saved(cube));
    play.Press(0);
    EXPECT_EQ(view.Counted, std::vector<FinishedGame>{People(std::nullopt)});
    play.Load(Saved(DrawnCube));
    play.Press(0);
    play.Load(Saved("xxxx"));
    play.Press(5);
    EXPECT_EQ(view.Counted.size(), 1u);
}

// Against the computer the person is named and the computer is its strength's key, on either
// side.
TEST_F(ScoresCount, TheComputerCountsAsItsStrength) {
    auto search = std::make_shared<SearchControl>();
    play.UseSearch(std::make_unique<HeldSearch>(search), Player::First, 1);
    play.ComputerPause = std::chrono::milliseconds(0);
    play.Start();
    for (int cell : {0, 1, 2, 3}) {
        search->Answer(cell);
        if (cell < 3) play.Press(16 + cell);
    }
    EXPECT_EQ(view.Counted,
              (std::vector<FinishedGame>{
                  {{ScoreSide{true, "strong"}, ScoreSide{false, "Bela"}}, Player::First}}));
}
