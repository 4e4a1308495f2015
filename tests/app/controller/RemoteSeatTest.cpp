// SPDX-License-Identifier: GPL-3.0-or-later
// The other player over the network as a seat of the controller: the person here presses only
// on their own turn and the other side is told each move; the other's moves come through the
// press path only on its turn and onto free cells; Undo and Redo wait; a game of this window's
// own leaves the other player.
#include "ViewAndSearch.h"
#include "app/Controller.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// What the controller tells the other side.
struct Told : RemotePlayer {
    void Played(int cell) override { moves.push_back(cell); }
    void Left() override { ++left; }
    std::vector<int> moves;
    int left = 0;
};

class RemoteSeatTest : public ::testing::Test {
protected:
    void SetUp() override {
        play.Start();
        play.SeatRemote(&remote, Player::Second);
    }
    RecordingView view;
    Controller play{view, 7};
    Told remote;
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
    EXPECT_FALSE(play.CanUndo());
    play.Undo();
    EXPECT_EQ(play.CurrentGame().Cells()[21], StateOf(Player::Second));
}

TEST_F(RemoteSeatTest, AGameOfThisWindowsOwnLeavesTheOtherPlayer) {
    play.Press(0);
    play.Start();
    EXPECT_EQ(remote.left, 1);
    EXPECT_FALSE(play.RemotePlayerSeat());
    play.Press(0);
    play.Press(1);
    EXPECT_EQ(play.CurrentGame().Cells()[1], StateOf(Player::Second));
    EXPECT_EQ(remote.moves, std::vector<int>{0});
}
