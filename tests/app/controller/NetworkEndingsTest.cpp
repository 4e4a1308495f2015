// SPDX-License-Identifier: GPL-3.0-or-later
// The controller's game over the network: the requests of the person here, what both sides
// agreed made on the board, a resignation from either side, a lost connection; each with its
// status line, its record's result and its count for the scores. Browsing waits while the
// other player has a seat, and nobody moves while a request waits for its answer.
#include "RemoteStandIn.h"
#include "ViewAndSearch.h"
#include "app/Controller.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using protocol::Proposal;

const RecordDate Boxing{2026, 12, 26, 3, 0, 0, 0};

class NetworkEndings : public ::testing::Test {
protected:
    // Anna here plays first, Bela over the network second; Anna took 0 and Bela 21. Again
    // for each case of a table.
    void SetUp() override {
        play.SeatRemote(nullptr, std::nullopt);
        remote = RemoteStandIn{};
        view.Boxes = {"Anna", "Bela"};
        play.Start();
        play.SeatRemote(&remote, Player::Second);
        play.Press(0);
        ASSERT_TRUE(play.RemoteMoveArrives(21));
    }

    // The game is over on the finished screen, with no presses and no requests to make.
    void ExpectOver() {
        EXPECT_EQ(play.CurrentScreen().Shown, ScreenId::Finished);
        EXPECT_FALSE(play.CurrentScreen().SidePanel);
        EXPECT_FALSE(play.PersonCouldPress());
        EXPECT_FALSE(play.CanAskRemote());
        EXPECT_FALSE(play.CanUndo());
        const CellStates before = play.CurrentGame().Cells();
        play.Press(5);
        EXPECT_FALSE(play.RemoteMoveArrives(6));
        EXPECT_EQ(play.CurrentGame().Cells(), before);
        EXPECT_EQ(remote.moves, std::vector<int>{0});
    }

    static FinishedGame Counted(std::optional<Player> winner) {
        return {{ScoreSide{false, "Anna"}, ScoreSide{false, "Bela"}}, winner};
    }

    RecordingView view;
    Controller play{view, 7};
    RemoteStandIn remote;
};

} // namespace

// Either side's resignation ends the game: the status line names who resigned, the record
// keeps it, and the scores count the other's win. The other player keeps its seat for a new
// game.
TEST_F(NetworkEndings, AResignationEndsTheGameWonByTheOther) {
    const struct {
        const char* Who;
        Player Resigning;
        RecordResult Result;
    } table[] = {
        {"the person here", Player::First, RecordResult::FirstResigned},
        {"the other player", Player::Second, RecordResult::SecondResigned},
    };
    for (const auto& each : table) {
        SCOPED_TRACE(each.Who);
        SetUp();
        view.Counted.clear();
        ASSERT_TRUE(play.CanAskRemote());
        if (each.Resigning == Player::First)
            play.Resign();
        else
            play.Resigns(Player::Second);
        EXPECT_EQ(remote.resigned, each.Resigning == Player::First ? 1 : 0);
        const std::string name = each.Resigning == Player::First ? "Anna" : "Bela";
        EXPECT_EQ(play.CurrentGame().Status(),
                  (Message{MessageId::Resigned, each.Resigning, name}));
        EXPECT_EQ(play.Record(Boxing).Result, each.Result);
        EXPECT_EQ(view.Counted, std::vector<FinishedGame>{Counted(Opponent(each.Resigning))});
        ExpectOver();
        EXPECT_EQ(play.RemotePlayerSeat(), Player::Second);
        // Only once: a second resignation changes nothing.
        play.Resigns(Opponent(each.Resigning));
        EXPECT_EQ(play.Record(Boxing).Result, each.Result);
        EXPECT_EQ(view.Counted.size(), 1u);
    }
}

// A draw offer waits for its answer with the game paused; agreed, the game ends drawn and
// counts as a draw.
TEST_F(NetworkEndings, AnAgreedDrawEndsTheGameDrawn) {
    play.OfferDraw();
    EXPECT_EQ(remote.asked, std::vector<Proposal>{Proposal::Draw});
    EXPECT_EQ(play.CurrentGame().Status(), (Message{MessageId::Waiting, Player::Second, "Bela"}));
    remote.waits = true;
    play.Press(5);
    EXPECT_EQ(play.CurrentGame().Cells()[5], 0);
    EXPECT_FALSE(play.CanAskRemote());
    play.Resign();
    play.Undo();
    play.Start();
    EXPECT_EQ(remote.resigned, 0);
    EXPECT_EQ(remote.asked.size(), 1u);
    remote.waits = false;
    play.DrawAgreed();
    EXPECT_EQ(play.CurrentGame().Status(), (Message{MessageId::DrawAgreed, std::nullopt, ""}));
    EXPECT_EQ(play.Record(Boxing).Result, RecordResult::DrawAgreed);
    EXPECT_EQ(view.Counted, std::vector<FinishedGame>{Counted(std::nullopt)});
    ExpectOver();
}

// A declined request says who declined, and the game goes on where it was.
TEST_F(NetworkEndings, ADeclinedRequestLeavesTheGame) {
    play.OfferDraw();
    play.Declined();
    EXPECT_EQ(play.CurrentGame().Status(), (Message{MessageId::Declined, Player::Second, "Bela"}));
    EXPECT_TRUE(play.CanAskRemote());
    EXPECT_EQ(play.Record(Boxing).Result, RecordResult::Unfinished);
    play.Press(5);
    EXPECT_EQ(remote.moves, (std::vector<int>{0, 5}));
}

// Start asks for a new game, also after the end; agreed, both seats stay as they were.
TEST_F(NetworkEndings, AnAgreedNewGameKeepsTheSeats) {
    play.Resigns(Player::Second);
    play.Start();
    EXPECT_EQ(remote.asked, std::vector<Proposal>{Proposal::NewGame});
    EXPECT_EQ(play.CurrentScreen().Shown, ScreenId::Finished);
    play.NewGameAgreed();
    EXPECT_EQ(play.CurrentGame().Cells(), CellStates{});
    EXPECT_EQ(play.CurrentScreen().Shown, ScreenId::Playing);
    EXPECT_EQ(play.RemotePlayerSeat(), Player::Second);
    EXPECT_EQ(remote.left, 0);
    EXPECT_EQ(play.Record(Boxing).Result, RecordResult::Unfinished);
    EXPECT_EQ(play.CurrentGame().Status(), (Message{MessageId::OnTheTurn, Player::First, "Anna"}));
    play.Press(7);
    EXPECT_EQ(remote.moves, (std::vector<int>{0, 7}));
}

// An agreed undo goes back to the requester's last turn: for the person here both moves,
// for the other player only its own.
TEST_F(NetworkEndings, AnAgreedUndoGoesBackToTheRequestersLastTurn) {
    const struct {
        const char* Who;
        Player Requester;
        std::vector<int> Left;
    } table[] = {
        {"asked here", Player::First, {}},
        {"asked by the other player", Player::Second, {0}},
    };
    for (const auto& each : table) {
        SCOPED_TRACE(each.Who);
        SetUp();
        play.UndoAgreed(each.Requester);
        EXPECT_EQ(play.History().Moves(), each.Left);
        EXPECT_EQ(play.History().PlayerToMove(), each.Requester);
        EXPECT_EQ(play.CurrentGame().Cells()[21], 0);
        EXPECT_FALSE(play.CanRedo());
        EXPECT_EQ(play.RemotePlayerSeat(), Player::Second);
    }
}

// A connection lost in a game that goes on is said and recorded; the game stays. A lost
// connection after the end keeps the end; the other player back, the game goes on.
TEST_F(NetworkEndings, ALostConnectionIsSaidAndRecorded) {
    play.RemoteLost();
    EXPECT_FALSE(play.RemotePlayerSeat());
    EXPECT_EQ(play.CurrentGame().Status(), (Message{MessageId::ConnectionLost, std::nullopt, ""}));
    EXPECT_EQ(play.Record(Boxing).Result, RecordResult::ConnectionLost);
    EXPECT_EQ(play.CurrentGame().Cells()[21], StateOf(Player::Second));
    EXPECT_EQ(play.CurrentScreen().Shown, ScreenId::Playing);
    play.SeatRemote(&remote, Player::Second);
    EXPECT_EQ(play.Record(Boxing).Result, RecordResult::Unfinished);
    EXPECT_EQ(play.CurrentGame().Status(), (Message{MessageId::OnTheTurn, Player::First, "Anna"}));
    play.Resigns(Player::First);
    play.RemoteLost();
    EXPECT_EQ(play.CurrentGame().Status(), (Message{MessageId::Resigned, Player::First, "Anna"}));
    EXPECT_EQ(play.Record(Boxing).Result, RecordResult::FirstResigned);
}

// Browsing takes moves back as Undo does: it waits while the other player has a seat, so that
// both boards keep the same game, and works again once the game is this window's own.
TEST_F(NetworkEndings, BrowsingWaitsWhileTheOtherPlayerHasASeat) {
    play.Browse(0);
    EXPECT_FALSE(play.Browsing());
    EXPECT_EQ(play.History().Moves(), (std::vector<int>{0, 21}));
    play.Resigns(Player::Second);
    play.Browse(1);
    EXPECT_FALSE(play.Browsing());
    EXPECT_EQ(play.CurrentScreen().Shown, ScreenId::Finished);
    play.RemoteLost();
    play.Browse(1);
    EXPECT_TRUE(play.Browsing());
    EXPECT_EQ(play.History().Moves(), std::vector<int>{0});
}
