// SPDX-License-Identifier: GPL-3.0-or-later
// The controller's game as a record and back: where the history began, its moves, the seats
// and the strength, and the result the rules give the moves.
#include "ControllerFixture.h"

#include <stdexcept>

namespace {

const RecordDate May1{2024, 5, 1, 14, 3, 27, 120};

using Records = ControllerFixture;

} // namespace

// A loaded game's record begins at the loaded position and turn and holds the moves since;
// opened by another controller, it is the same game with the same history, going on.
TEST_F(Records, ALoadedGameIsRecordedFromItsPosition) {
    view.Boxes = {"Anna", "Ben"};
    SavedGame saved{{2, 5}, 3, {1, -1, 0, 7}};
    play.Load(saved);
    play.Press(4);
    play.Press(8);
    const GameRecord record = play.Record(May1);
    EXPECT_EQ(record.StartCells[0], 1);
    EXPECT_EQ(record.StartCells[1], -1);
    EXPECT_EQ(record.StartCells[3], 7);
    EXPECT_EQ(record.StartTurn, 3);
    EXPECT_EQ(record.Moves, (std::vector<int>{4, 8}));
    EXPECT_EQ(record.Result, RecordResult::Unfinished);
    EXPECT_EQ(record.Date, May1);
    EXPECT_EQ(record.Sides[0], (RecordSide{"Anna", std::nullopt, 2}));
    EXPECT_EQ(record.Sides[1], (RecordSide{"Ben", std::nullopt, 5}));

    RecordingView otherView;
    Controller other{otherView, 7};
    other.Open(record);
    EXPECT_EQ(other.CurrentGame().Cells(), play.CurrentGame().Cells());
    EXPECT_EQ(other.CurrentGame().Turn(), play.CurrentGame().Turn());
    EXPECT_EQ(other.History().StartCells(), record.StartCells);
    EXPECT_EQ(other.History().Moves(), record.Moves);
    EXPECT_EQ(other.CurrentScreen().Shown, ScreenId::Playing);
    EXPECT_EQ(otherView.Boxes, (std::array<std::string, 2>{"Anna", "Ben"}));
    EXPECT_EQ(other.Record(May1), record);
    other.Undo();
    other.Undo();
    EXPECT_EQ(other.CurrentGame().Cells(), record.StartCells);
}

// A won game's record says who won; the computer's seat is recorded with its strength.
TEST_F(Records, AWonGameAgainstTheComputerNamesTheWinnerAndTheStrength) {
    PlayTheComputer(Player::Second);
    play.Start();
    for (int cell : {0, 1, 2}) {
        play.Press(cell);
        search->Answer(16 + cell);
    }
    play.Press(3);
    const GameRecord record = play.Record(May1);
    EXPECT_EQ(record.Result, RecordResult::FirstWon);
    EXPECT_EQ(record.Sides[0].Computer, std::nullopt);
    EXPECT_EQ(record.Sides[1].Computer, engine::Level::Strong);
    EXPECT_EQ(record.Moves, (std::vector<int>{0, 16, 1, 17, 2, 18, 3}));
}

// The controller seats the computer on one side at most: player 2's where the record has it
// on both. It plays at the record's strength where the searches have that level, and moves
// when the opened game waits for it.
TEST_F(Records, TheComputerTakesOneSeatAtTheRecordsStrength) {
    PlayTheComputer(std::nullopt);
    play.SetStrength(0);
    GameRecord record;
    record.Sides[0].Computer = engine::Level::Perfect;
    record.Sides[1].Computer = engine::Level::Strong;
    record.Moves = {21};
    play.Open(record);
    EXPECT_EQ(play.ComputerPlayer(), Player::Second);
    EXPECT_EQ(play.Strength(), 1);
    ASSERT_EQ(search->Asked.size(), 1U);
    EXPECT_EQ(search->Asked[0].ToMove, Player::Second);
    EXPECT_EQ(search->Asked[0].Level, 1);

    // A level the searches lack leaves the strength as it was.
    record.Sides[1].Computer = engine::Level::Perfect;
    play.Open(record);
    EXPECT_EQ(play.Strength(), 1);
}

// A strength that a record cannot name is no record at all: the searches' "weak" is not one of
// the engine's levels.
TEST_F(Records, AStrengthWithoutANameInARecordIsRefused) {
    PlayTheComputer(Player::Second);
    play.SetStrength(0);
    play.Start();
    EXPECT_THROW(play.Record(May1), std::logic_error);
}
