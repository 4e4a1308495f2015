// SPDX-License-Identifier: GPL-3.0-or-later
// What a new game or Quit would lose: a game going on with a piece on the board, and for Quit
// only when its position is not the one last saved or loaded; the computer held while the
// player is asked; the names worth keeping between runs.
#include "ViewAndSearch.h"
#include "app/Controller.h"

#include <gtest/gtest.h>

namespace {

SavedGame Saved(const std::vector<int>& cells, int turn) {
    SavedGame saved{{0, 1}, turn, std::vector<int>(64, 0)};
    for (std::size_t k = 0; k < cells.size(); ++k) saved.Cells[cells[k]] = k % 2 == 0 ? 1 : -1;
    return saved;
}

class LosingAGame : public ::testing::Test {
protected:
    // What New game and Quit would lose now.
    std::pair<bool, bool> Loses() const { return {play.NewGameAbandons(), play.QuitLoses()}; }

    RecordingView view;
    Controller play{view, 7};
};

using Loss = std::pair<bool, bool>;

} // namespace

// Nothing is lost on the title screen, in a game without a piece, or once the game is over;
// a game with a piece on the board is lost to both, also when Undo brings back a finished one.
TEST_F(LosingAGame, OnlyAGameGoingOnWithAPieceIsLost) {
    EXPECT_EQ(Loses(), Loss(false, false));
    play.Start();
    EXPECT_EQ(Loses(), Loss(false, false));
    play.Press(0);
    EXPECT_EQ(Loses(), Loss(true, true));
    for (int cell : {16, 1, 17, 2, 18, 3}) play.Press(cell);
    ASSERT_TRUE(play.CurrentGame().Finished());
    EXPECT_EQ(Loses(), Loss(false, false));
    play.Undo();
    EXPECT_EQ(Loses(), Loss(true, true));
}

// Quit loses nothing in the position last saved or loaded, also when Undo or Redo comes back
// to it; a new game would abandon it all the same.
TEST_F(LosingAGame, QuitLosesNothingInThePositionLastSavedOrLoaded) {
    play.Start();
    for (int cell : {0, 1}) play.Press(cell);
    play.GameSaved();
    EXPECT_EQ(Loses(), Loss(true, false));
    play.Press(2);
    EXPECT_EQ(Loses(), Loss(true, true));
    play.Undo();
    EXPECT_EQ(Loses(), Loss(true, false));
    play.Redo();
    EXPECT_EQ(Loses(), Loss(true, true));

    play.Load(Saved({5, 6, 7}, 1));
    EXPECT_EQ(Loses(), Loss(true, false));
    play.Press(8);
    EXPECT_EQ(Loses(), Loss(true, true));
    play.Undo();
    EXPECT_EQ(Loses(), Loss(true, false));
    play.Start();
    for (int cell : {5, 6, 7}) play.Press(cell);
    EXPECT_EQ(Loses(), Loss(true, false)) << "the loaded position, reached by play";
}

// Held while the player is asked, the computer stops thinking; let go, it asks the same
// question again, and its answer is the move.
TEST_F(LosingAGame, HeldComputerThinksAgainAboutTheSamePosition) {
    auto search = std::make_shared<SearchControl>();
    play.UseSearch(std::make_unique<HeldSearch>(search), Player::Second, 1);
    play.Start();
    play.Press(0);
    ASSERT_TRUE(play.ComputerThinking());
    play.HoldTheComputer();
    EXPECT_FALSE(play.ComputerThinking());
    EXPECT_EQ(search->Cancels, 1);
    play.LetTheComputerThink();
    ASSERT_TRUE(play.ComputerThinking());
    ASSERT_EQ(search->Asked.size(), 2u);
    EXPECT_EQ(search->Asked[1].Cells, search->Asked[0].Cells);
    EXPECT_EQ(search->Asked[1].Seed, search->Asked[0].Seed);
    search->Answer(21);
    EXPECT_EQ(play.CurrentGame().Cells()[21], -1);
}

// Only names a player typed are worth keeping: not a box's default name, nor "Computer".
TEST_F(LosingAGame, TypedNamesAreThoseNobodyGaveTheBox) {
    const std::pair<std::array<std::string, 2>, std::array<std::string, 2>> rows[] = {
        {{"Player 1", "Player 2"}, {"", ""}},
        {{"Anna", "Computer"}, {"Anna", ""}},
        {{"Player 2", ""}, {"Player 2", ""}},
        {{"Computer", "Bela"}, {"", "Bela"}},
    };
    for (const auto& [boxes, typed] : rows) {
        SCOPED_TRACE(boxes[0] + " / " + boxes[1]);
        view.Boxes = boxes;
        EXPECT_EQ(play.TypedName(Player::First), typed[0]);
        EXPECT_EQ(play.TypedName(Player::Second), typed[1]);
    }
}
