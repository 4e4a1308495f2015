// SPDX-License-Identifier: GPL-3.0-or-later
// The other player over the network as a seat of the controller: the person here presses only
// on their own turn and the other side is told each move; the other's moves come through the
// press path only on its turn and onto free cells; Undo and Start ask the other player, and
// Redo waits; a game of this window's own leaves the other player.
#include "RemoteStandIn.h"
#include "SavedPositions.h"
#include "ViewAndSearch.h"
#include "app/Controller.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

class RemoteSeatTest : public ::testing::Test {
protected:
    void SetUp() override {
        play.Start();
        play.SeatRemote(&remote, Player::Second);
    }
    RecordingView view;
    Controller play{view, 7};
    RemoteStandIn remote;
};

} // namespace

TEST_F(RemoteSeatTest, EachSidePlaysOnlyOnItsOwnTurn) {
    play.Press(0);
    EXPECT_EQ(remote.moves, std::vector<int>{0});
    // The other's turn: a press here does nothing.
    play.Press(1);
    EXPECT_EQ(play.CurrentGame().Cells()[1], 0);
    EXPECT_EQ(remote.moves, std::vector<int>{0});
    // The other's move on a taken cell is refused and changes nothing; on a free one it is made.
    EXPECT_FALSE(play.RemoteMoveArrives(0));
    EXPECT_FALSE(play.RemoteMoveArrives(64));
    EXPECT_TRUE(play.RemoteMoveArrives(21));
    EXPECT_EQ(play.CurrentGame().Cells()[21], StateOf(Player::Second));
    // Not twice in a row; and the move arrived is not sent back.
    EXPECT_FALSE(play.RemoteMoveArrives(22));
    EXPECT_EQ(play.CurrentGame().Cells()[22], 0);
    EXPECT_EQ(remote.moves, std::vector<int>{0});
    // Undo asks the other player and takes nothing back yet; Redo has nothing to replay.
    EXPECT_TRUE(play.CanUndo());
    EXPECT_FALSE(play.CanRedo());
    play.Undo();
    EXPECT_EQ(remote.asked, std::vector<protocol::Proposal>{protocol::Proposal::Undo});
    EXPECT_EQ(play.CurrentGame().Cells()[21], StateOf(Player::Second));
}

TEST_F(RemoteSeatTest, AGameOfThisWindowsOwnLeavesTheOtherPlayer) {
    play.Press(0);
    // Start is a request to the other player: the game stays, and so does its seat.
    play.Start();
    EXPECT_EQ(remote.asked, std::vector<protocol::Proposal>{protocol::Proposal::NewGame});
    EXPECT_EQ(play.CurrentGame().Cells()[0], StateOf(Player::First));
    EXPECT_EQ(remote.left, 0);
    play.Load(SavedGame{});
    EXPECT_EQ(remote.left, 1);
    EXPECT_FALSE(play.RemotePlayerSeat());
    play.Press(0);
    play.Press(1);
    EXPECT_EQ(play.CurrentGame().Cells()[1], StateOf(Player::Second));
    EXPECT_EQ(remote.moves, std::vector<int>{0});
}

// A record opened is a game of this window's own too: the other player is told and loses its
// seat, and no move of the record's game is sent to it.
TEST_F(RemoteSeatTest, AnOpenedRecordLeavesTheOtherPlayer) {
    play.Press(0);
    GameRecord record;
    record.Moves = {5, 6};
    play.Open(record);
    EXPECT_EQ(remote.left, 1);
    EXPECT_FALSE(play.RemotePlayerSeat());
    play.Press(7);
    EXPECT_EQ(play.CurrentGame().Cells()[7], StateOf(Player::First));
    EXPECT_EQ(remote.moves, std::vector<int>{0});
}
