// SPDX-License-Identifier: GPL-3.0-or-later
// The controller without a window: the screens its commands lead to, the one press path, the
// history with Undo and Redo, the seats and the computer's searches.
#include "ControllerFixture.h"
#include "SavedPositions.h"

#include <gtest/gtest.h>
#include <string_view>

namespace {

using ControllerTest = ControllerFixture;
using State = ScreenState;

} // namespace

// Start takes the names from the boxes, shows the game screen with the side panel, the layers
// taking presses and the name boxes away, and paints the side panel; Undo and Redo wait.
TEST_F(ControllerTest, StartShowsTheGameScreen) {
    view.Boxes = {"Anna", "Bela"};
    play.Start();
    EXPECT_EQ(Screen(), (State{ScreenId::Playing, false, true, false, false, true}));
    EXPECT_EQ(TheGame().Name(Player::Second), "Bela");
    EXPECT_EQ(view.Calls,
              (std::vector<std::string>{"ShowChanges", "ShowScreen", "PaintSidePanel"}));
    EXPECT_EQ(view.Shown[0].Cells.size(), 64u);
    EXPECT_FALSE(view.UndoOn);
    EXPECT_FALSE(view.RedoOn);
    EXPECT_TRUE(play.PersonCouldPress());
    EXPECT_TRUE(play.BoardTakesKeys());
}

// Each press is shown once; claimed cells join the history, presses on taken cells and
// presses outside the pictures do not.
TEST_F(ControllerTest, PressesAreShownOnceAndClaimsJoinTheHistory) {
    play.Start();
    view.Forget();
    Press({5, 6, 5});
    play.Press(std::nullopt);
    EXPECT_EQ(view.Shown.size(), 3u);
    EXPECT_EQ(view.Shown[0].Cells, std::vector<int>{5});
    EXPECT_EQ(play.History().Moves(), (std::vector<int>{5, 6}));
    EXPECT_EQ(TheGame().Cells()[6], -1);
    EXPECT_TRUE(view.UndoOn);
}

// The end of a game brings back Start and Options and hides the side panel; a win also takes
// the layers' presses away, a draw leaves them.
TEST_F(ControllerTest, EndOfAGameShowsTheFinishedScreen) {
    play.Start();
    play.Load(Saved("xxx.oo.o"));
    play.Press(3);
    EXPECT_EQ(Screen().Shown, ScreenId::Finished);
    EXPECT_FALSE(Screen().SidePanel);
    EXPECT_FALSE(Screen().LayersEnabled);
    EXPECT_FALSE(play.PersonCouldPress());

    play.Start();
    play.Load(Saved(DrawnCube));
    play.Press(0);
    EXPECT_EQ(Screen().Shown, ScreenId::Finished);
    EXPECT_TRUE(Screen().LayersEnabled);
    EXPECT_FALSE(play.PersonCouldPress());
}

// A game that ends on the third layer hides the side panel too.
TEST_F(ControllerTest, EndOnTheThirdLayerHidesTheSidePanel) {
    play.Start();
    std::string cube(64, '.');
    for (int cell : {32, 33, 34}) cube[cell] = 'x';
    play.Load(Saved(cube));
    ASSERT_TRUE(Screen().SidePanel);
    play.Press(35);
    EXPECT_EQ(Screen().Shown, ScreenId::Finished);
    EXPECT_FALSE(Screen().SidePanel);
}

// Over a finished game the settings show the layers, which still take presses after a draw:
// such a press changes nothing, and does not end the game again.
TEST_F(ControllerTest, PressUnderTheSettingsIsIgnored) {
    play.Start();
    play.Load(Saved(DrawnCube));
    play.Press(0);
    play.OpenSettings();
    EXPECT_EQ(Screen().Shown, ScreenId::SettingsOverFinished);
    EXPECT_TRUE(LayersShown(Screen().Shown));
    view.Forget();
    const Game before = TheGame();
    play.Press(9);
    ASSERT_EQ(view.Shown.size(), 1u);
    EXPECT_TRUE(view.Shown[0].Cells.empty());
    EXPECT_EQ(view.Shown[0].Result, NoResult);
    EXPECT_EQ(Screen().Shown, ScreenId::SettingsOverFinished);
    EXPECT_EQ(TheGame().FilledCount(), before.FilledCount());
}

// The settings opened from the title leave it with the status line and the ready picture
// shown and the help's "is on" disabled; opened after a game they bring back the name boxes
// but not the side panel.
TEST_F(ControllerTest, LeavingTheSettingsGoesBackWhereTheyWereOpened) {
    EXPECT_TRUE(ControlsOn(Screen())[static_cast<int>(Control::HelpOn)].Enabled);
    EXPECT_FALSE(ControlsOn(Screen())[static_cast<int>(Control::StatusLine)].Visible);
    play.OpenSettings();
    EXPECT_EQ(Screen().Shown, ScreenId::SettingsOverTitle);
    EXPECT_FALSE(Screen().NameBoxesShown);
    play.LeaveSettings();
    EXPECT_EQ(Screen(), (State{ScreenId::Title, true, false, true, true, false}));
    const auto controls = ControlsOn(Screen());
    EXPECT_TRUE(controls[static_cast<int>(Control::StatusLine)].Visible);
    EXPECT_TRUE(controls[static_cast<int>(Control::ReadyPicture)].Visible);
    EXPECT_EQ(controls[static_cast<int>(Control::HelpOn)], (ControlState{false, false}));

    play.Start();
    play.Load(Saved(DrawnCube));
    play.Press(0);
    play.OpenSettings();
    play.LeaveSettings();
    EXPECT_EQ(Screen(), (State{ScreenId::Finished, true, false, true, true, true}));
}

// The settings take the names as typed; opening paints the panel, a colour step its swatch.
TEST_F(ControllerTest, SettingsPaintTheirPanelAndSwatches) {
    view.Boxes = {"Cleo", "Dora"};
    play.OpenSettings();
    EXPECT_EQ(TheGame().Name(Player::First), "Cleo");
    view.Forget();
    play.StepColour(Player::Second, ColourStep::Up);
    EXPECT_EQ(TheGame().Colour(Player::Second), 2);
    EXPECT_EQ(view.Calls, std::vector<std::string>{"DrawSettingsSwatch 2"});
}

// Load on the title shows the game screen as Start does: the names taken from the boxes
// before the side panel is painted whole, the player to move named by the saved turn, the
// layers taking presses; the history begins at the loaded position.
TEST_F(ControllerTest, LoadOnTheTitleShowsTheGameScreen) {
    view.Watched = &TheGame();
    view.Boxes = {"Emma", "Fay"};
    play.Load(Saved("xo", 1));
    EXPECT_EQ(Screen(), (State{ScreenId::Playing, false, true, false, false, true}));
    EXPECT_EQ(view.Calls,
              (std::vector<std::string>{"ShowChanges", "ShowScreen", "PaintSidePanel with Emma"}));
    EXPECT_EQ(view.Shown[0].Status, (Message{MessageId::OnTheTurn, Player::Second, "Fay"}));
    EXPECT_EQ(play.History().StartTurn(), 1);
    EXPECT_TRUE(play.PersonCouldPress());
    EXPECT_TRUE(play.BoardTakesKeys());
}

// After a finished game and over the settings, Load leaves a game that goes on, with Start
// and Options waiting and Quit available; over the settings they are left first, as Exit
// leaves them.
TEST_F(ControllerTest, LoadResumesPlayOnEveryScreen) {
    const auto expectPlaying = [this] {
        EXPECT_EQ(Screen(), (State{ScreenId::Playing, true, true, false, false, true}));
        const auto controls = ControlsOn(Screen());
        for (Control control : {Control::Start, Control::Options})
            EXPECT_FALSE(controls[static_cast<int>(control)].Enabled);
        EXPECT_TRUE(controls[static_cast<int>(Control::Quit)].Enabled);
        EXPECT_FALSE(TheGame().Finished());
        EXPECT_TRUE(play.PersonCouldPress());
    };
    play.OpenSettings();
    view.Forget();
    play.Load(Saved("xo"));
    EXPECT_EQ(view.Calls[0], "ShowScreen");
    expectPlaying();

    play.Load(Saved(DrawnCube));
    ASSERT_EQ(Screen().Shown, ScreenId::Finished);
    play.Load(Saved("x"));
    expectPlaying();

    play.Load(Saved(DrawnCube));
    play.OpenSettings();
    ASSERT_EQ(Screen().Shown, ScreenId::SettingsOverFinished);
    play.Load(Saved("xo"));
    expectPlaying();
}

// A loaded position that is over ends at once, as its last move would have ended it: the
// finished screen without the side panel, and after a win the layers off.
TEST_F(ControllerTest, LoadedPositionThatIsOverShowsTheFinishedScreen) {
    play.Load(Saved("xxxx"));
    EXPECT_EQ(Screen(), (State{ScreenId::Finished, false, false, false, false, false}));
    EXPECT_EQ(view.Shown.back().Result, 1);
    EXPECT_FALSE(play.PersonCouldPress());
    play.Load(Saved(DrawnCube));
    EXPECT_EQ(Screen(), (State{ScreenId::Finished, false, false, false, false, true}));
    EXPECT_TRUE(TheGame().Finished());
}

// A loaded game in which the computer is to move gets its move; one in which it is the
// person's turn, or that is over, does not.
TEST_F(ControllerTest, ComputerMovesInALoadedGameOnItsTurn) {
    PlayTheComputer(Player::Second);
    play.Load(Saved("xxxx", 1));
    EXPECT_FALSE(play.ComputerThinking());
    play.Load(Saved("xo", 0));
    EXPECT_FALSE(play.ComputerThinking());
    play.Load(Saved("x", 1));
    ASSERT_TRUE(play.ComputerThinking());
    EXPECT_EQ(search->Asked.back().ToMove, Player::Second);
    search->Answer(5);
    EXPECT_EQ(TheGame().Cells()[5], -1);
}

// Undo between people takes one move back and shows the replayed position once; Redo plays it
// again. A new move forgets what Redo could replay.
TEST_F(ControllerTest, UndoAndRedoReplayOnTheGameAndShowOnce) {
    play.Start();
    Press({0, 1, 2});
    view.Forget();
    play.Undo();
    EXPECT_EQ(view.Shown.size(), 1u);
    EXPECT_EQ(view.Shown[0].Cells, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(TheGame().Cells()[2], 0);
    EXPECT_EQ(TheGame().ToMove(), Player::First);
    EXPECT_TRUE(view.RedoOn);
    play.Redo();
    EXPECT_EQ(TheGame().Cells()[2], 1);
    EXPECT_FALSE(view.RedoOn);
    play.Undo();
    play.Press(9);
    EXPECT_FALSE(play.CanRedo());
}

// Undo after a win goes back to a game that goes on: the side panel is painted again, the
// layers take presses and Start and Options wait.
TEST_F(ControllerTest, UndoAfterAWinGoesOnPlaying) {
    play.Start();
    Press({0, 16, 1, 17, 2, 18, 3});
    ASSERT_EQ(Screen().Shown, ScreenId::Finished);
    view.Forget();
    play.Undo();
    EXPECT_EQ(Screen(), (State{ScreenId::Playing, false, true, false, false, true}));
    EXPECT_EQ(view.Calls[0], "PaintSidePanel");
    EXPECT_FALSE(TheGame().Finished());
    EXPECT_EQ(TheGame().Status(), (Message{MessageId::OnTheTurn, Player::First, "Player 1"}));
}

// Undo and Redo work on the game screen only.
TEST_F(ControllerTest, UndoAndRedoWaitForTheGameScreen) {
    play.Start();
    Press({0, 1});
    play.Load(Saved(DrawnCube));
    play.Press(0);
    Press({});
    play.OpenSettings();
    EXPECT_FALSE(play.CanUndo());
    view.Forget();
    play.Undo();
    play.Redo();
    EXPECT_TRUE(view.Shown.empty());
}

// The computer's seat: on its turn the controller asks the search, with the position, the
// player, the level, the pause and a seed that follows the history; the cell arrives through
// the press path. A person's press waits while it thinks.
TEST_F(ControllerTest, ComputerMoveArrivesThroughThePressPath) {
    PlayTheComputer(Player::Second);
    play.Start();
    EXPECT_TRUE(search->Asked.empty());
    play.Press(0);
    ASSERT_EQ(search->Asked.size(), 1u);
    const SearchControl::Question& asked = search->Asked[0];
    EXPECT_EQ(asked.Cells, TheGame().Cells());
    EXPECT_EQ(asked.ToMove, Player::Second);
    EXPECT_EQ(asked.Level, 1);
    EXPECT_EQ(asked.Pause, std::chrono::milliseconds(3));
    EXPECT_EQ(asked.Seed, 7 + play.History().Version());
    EXPECT_TRUE(play.ComputerThinking());

    play.Press(1);
    EXPECT_EQ(TheGame().Cells()[1], 0);
    search->Answer(21);
    EXPECT_EQ(TheGame().Cells()[21], -1);
    EXPECT_EQ(play.History().Moves(), (std::vector<int>{0, 21}));
    EXPECT_FALSE(play.ComputerThinking());
    EXPECT_TRUE(play.CanUndo());
}

// A cell that is not free is the search's fault, and says so.
TEST_F(ControllerTest, ComputerChoosingATakenCellIsAnError) {
    PlayTheComputer(Player::First);
    play.Start();
    search->Answer(5);
    ASSERT_EQ(TheGame().Cells()[5], 1);
    play.Press(6);
    ASSERT_TRUE(play.ComputerThinking());
    try {
        search->Answer(6);
        FAIL() << "taken cell accepted";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "The computer chose cell 6, which is not free.");
    }
}

// Trouble the search met is told after the computer's move is made, once; the game goes on.
TEST_F(ControllerTest, SearchTroubleIsToldAfterTheMove) {
    PlayTheComputer(Player::First);
    play.Start();
    search->Trouble = "The opening book is damaged.";
    try {
        search->Answer(5);
        FAIL() << "nothing told";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "The opening book is damaged.");
    }
    EXPECT_EQ(TheGame().Cells()[5], 1);
    play.Press(6);
    ASSERT_TRUE(play.ComputerThinking());
    search->Answer(7);
    EXPECT_EQ(TheGame().Cells()[7], 1);
}

// Undo against the computer goes back to the person's last turn; the computer's search for
// the position given up is cancelled.
TEST_F(ControllerTest, UndoAgainstTheComputerGoesBackToThePersonsTurn) {
    PlayTheComputer(Player::Second);
    play.Start();
    play.Press(0);
    search->Answer(16);
    play.Press(1);
    ASSERT_TRUE(play.ComputerThinking());
    play.Undo();
    EXPECT_FALSE(play.ComputerThinking());
    EXPECT_EQ(search->Cancels, 1);
    EXPECT_EQ(play.History().Moves(), (std::vector<int>{0, 16}));
    EXPECT_EQ(TheGame().ToMove(), Player::First);
}

// Choosing the computer names its box "Computer" unless a name was typed there, and gives a
// box it leaves its default name back; in a game the names change with the boxes, the turn
// is written again and the side panel repainted.
TEST_F(ControllerTest, SeatsNameTheBoxes) {
    PlayTheComputer(std::nullopt);
    view.Boxes = {"Anna", "Player 2"};
    EXPECT_TRUE(play.SeatComputer(Player::Second));
    EXPECT_FALSE(play.SeatComputer(Player::Second));
    EXPECT_EQ(view.Boxes, (std::array<std::string, 2>{"Anna", "Computer"}));
    EXPECT_TRUE(TheGame().Name(Player::Second).empty());
    play.SeatComputer(Player::First);
    EXPECT_EQ(view.Boxes, (std::array<std::string, 2>{"Anna", "Player 2"}));

    play.Start();
    search->Answer(0);
    view.Forget();
    view.Boxes = {"Player 1", "Player 2"};
    play.SeatComputer(Player::Second);
    EXPECT_EQ(TheGame().Name(Player::Second), "Computer");
    ASSERT_FALSE(view.Shown.empty());
    EXPECT_EQ(view.Shown[0].Status, (Message{MessageId::OnTheTurn, Player::Second, "Computer"}));
    EXPECT_NE(std::find(view.Calls.begin(), view.Calls.end(), "PaintSidePanel"), view.Calls.end());
    EXPECT_TRUE(play.ComputerThinking());
}

// The searches forget the game they followed when its moves are no longer the ones they saw:
// at a new game, a Load, an Undo and a change of seats; not at a move, Redo or Quit.
TEST_F(ControllerTest, SearchesForgetTheGameWhenItsMovesChange) {
    PlayTheComputer(Player::Second);
    const int seated = search->Forgets;
    play.Start();
    EXPECT_EQ(search->Forgets, seated + 1);
    play.Press(0);
    search->Answer(16);
    play.Press(1);
    search->Answer(17);
    EXPECT_EQ(search->Forgets, seated + 1);
    play.Undo();
    EXPECT_EQ(search->Forgets, seated + 2);
    play.Redo();
    EXPECT_EQ(search->Forgets, seated + 2);
    play.Load(Saved("xo"));
    EXPECT_EQ(search->Forgets, seated + 3);
    EXPECT_TRUE(play.SeatComputer(Player::First));
    EXPECT_EQ(search->Forgets, seated + 4);
    EXPECT_FALSE(play.SeatComputer(Player::First));
    play.Quit();
    EXPECT_EQ(search->Forgets, seated + 4);
}

// Quit stops the search.
TEST_F(ControllerTest, QuitCancelsTheSearch) {
    PlayTheComputer(Player::First);
    play.Start();
    ASSERT_TRUE(play.ComputerThinking());
    play.Quit();
    EXPECT_FALSE(play.ComputerThinking());
}

// The help switch and "?" reach the game; "?" shows its marks.
TEST_F(ControllerTest, HelpAndHintsReachTheGame) {
    play.Start();
    Press({0, 16, 1, 17, 2, 18});
    play.SetHelp(true);
    EXPECT_TRUE(TheGame().HelpOn());
    view.Forget();
    play.AskForHints();
    ASSERT_EQ(view.Shown.size(), 1u);
    EXPECT_EQ(view.Shown[0].Cells, (std::vector<int>{3, 19}));
}
