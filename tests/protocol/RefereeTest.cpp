// SPDX-License-Identifier: GPL-3.0-or-later
// The check of each arriving message against the connection's stage and the game: a table of
// messages allowed and refused, each with the situation it arrives in.
#include "protocol/Referee.h"

#include <gtest/gtest.h>

using namespace protocol;

namespace {

// A game under way: the host plays first, the joiner's turn, cell 0 taken by the host and
// 16 by the joiner, 21 by the host.
Situation AtTheJoinersTurn(bool host) {
    Situation situation;
    situation.Stage = Stage::Playing;
    situation.Host = host;
    // Peer is the side the arriving message comes from, the opposite of our own. With host true it
    // is Second, who is also ToMove, so a move in that situation is in turn; with host false it is
    // First, and the same move is out of turn.
    situation.Peer = host ? Player::Second : Player::First;
    situation.Cells[0] = StateOf(Player::First);
    situation.Cells[16] = StateOf(Player::Second);
    situation.Cells[21] = StateOf(Player::First);
    // First holds two cells and Second one, so with First starting, the turn has to be Second's.
    situation.ToMove = Player::Second;
    situation.Running = true;
    // An undo request is refused without this, as the row that clears it expects.
    situation.PeerHasMoved = true;
    return situation;
}

// Stage keeps its default, which the table relies on as the time before the hello: a hello is
// allowed there, a move is not.
Situation Greeting(bool host) {
    Situation situation;
    situation.Host = host;
    return situation;
}

// Host also keeps its default, so the row that sends a start to the host has to set it.
Situation Setting() {
    Situation situation;
    situation.Stage = Stage::Setting;
    return situation;
}

// The situation is taken by value, so a row changes its own copy and the shared host and joiner
// stay as they were for the rows after it.
template <typename Change> Situation With(Situation situation, Change change) {
    change(situation);
    return situation;
}

const Hello AHello{ProgramName, Version, "Eve", 2};

// One row of the table. An empty Expected means the message is allowed; What labels the row when
// it fails.
struct Case {
    const char* What;
    Situation Where;
    Message Arrives;
    std::optional<Fault> Expected;
};

} // namespace

// Many refused rows differ from an allowed one in a single respect, so the fault can be put down
// to that: Move{1} passes in host, is NotItsTurn in joiner and GameOver once Running is cleared.
TEST(Referee, EachMessageIsAllowedOnlyWhereItMakesSense) {
    const Situation host = AtTheJoinersTurn(true);
    const Situation joiner = AtTheJoinersTurn(false);
    // Only Running changes; the stage stays Playing, so a finished game still takes requests but
    // no moves.
    const auto over = [](Situation& s) { s.Running = false; };
    Start taken;
    // The board of this start is left as it is by default, so the clash lies within the list: the
    // third move returns to cell 5, which the first one took.
    taken.Moves = {5, 6, 5};
    Start afterWin;
    // Cells 0 to 3 make a won line for First. Move 40 is on a free cell, so the win alone rules it
    // out.
    for (int cell : {0, 1, 2, 3}) afterWin.Cells[cell] = StateOf(Player::First);
    afterWin.Moves = {40};
    Start resumed;
    // Four different cells, so no move lands on an earlier one.
    resumed.Moves = {0, 16, 21, 30};
    const Case table[] = {
        // The greeting.
        {"a hello first", Greeting(true), AHello, {}},
        {"a move before the hello", Greeting(true), Move{5}, Fault::OutOfOrder},
        {"a start before the hello", Greeting(false), Start{}, Fault::OutOfOrder},
        {"a heartbeat before the hello", Greeting(true), Heartbeat{}, {}},
        {"a goodbye before the hello", Greeting(false), Goodbye{Reason::GameFull}, {}},
        {"a second hello", host, AHello, Fault::OutOfOrder},
        {"a start to the joiner", Setting(), resumed, {}},
        {"a start to the host", With(Setting(), [](Situation& s) { s.Host = true; }), Start{},
         Fault::OutOfOrder},
        {"a move instead of the start", Setting(), Move{0}, Fault::OutOfOrder},
        {"a start in the game", joiner, Start{}, Fault::OutOfOrder},
        {"a start with a move on a taken cell", Setting(), taken, Fault::ImpossibleStart},
        {"a start with a move after a win", Setting(), afterWin, Fault::ImpossibleStart},
        // Moves.
        {"a move on the sender's turn", host, Move{1}, {}},
        {"a move out of turn", joiner, Move{1}, Fault::NotItsTurn},
        {"a move on the sender's own cell", host, Move{16}, Fault::CellTaken},
        {"a move on the other's cell", host, Move{21}, Fault::CellTaken},
        {"a move after the game", With(host, over), Move{1}, Fault::GameOver},
        // Requests and answers.
        {"a new game asked in the game", joiner, Request{Proposal::NewGame}, {}},
        {"a new game asked after it", With(joiner, over), Request{Proposal::NewGame}, {}},
        {"a draw offered", joiner, Request{Proposal::Draw}, {}},
        // One that crossed the game's end on the way: it is declined.
        {"a draw offered after the game", With(host, over), Request{Proposal::Draw}, {}},
        {"an undo asked after the game", With(host, over), Request{Proposal::Undo}, {}},
        {"an undo asked", host, Request{Proposal::Undo}, {}},
        {"an undo asked with no move made",
         With(host, [](Situation& s) { s.PeerHasMoved = false; }), Request{Proposal::Undo},
         Fault::NothingToUndo},
        {"a second request before the answer",
         With(host, [](Situation& s) { s.AskedByPeer = Proposal::Draw; }),
         Request{Proposal::NewGame}, Fault::AlreadyAsked},
        {"an answer to our request",
         With(host, [](Situation& s) { s.AskedByUs = Proposal::Undo; }),
         Answer{Proposal::Undo, false},
         {}},
        {"an answer to another request",
         With(host, [](Situation& s) { s.AskedByUs = Proposal::Undo; }),
         Answer{Proposal::Draw, true}, Fault::NothingAsked},
        {"an answer to nothing", host, Answer{Proposal::NewGame, true}, Fault::NothingAsked},
        // Resigning.
        {"a resignation", joiner, Resign{}, {}},
        {"a resignation after the game", With(joiner, over), Resign{}, Fault::GameOver},
        {"a heartbeat in the game", joiner, Heartbeat{}, {}},
        {"a goodbye in the game", host, Goodbye{Reason::Leaving}, {}},
    };
    for (const Case& each : table) {
        SCOPED_TRACE(each.What);
        // Comparing the optionals checks the kind of fault too, not just that there is one. A
        // mismatch doesn't stop the loop, so one run shows every failing row.
        EXPECT_EQ(Check(each.Where, each.Arrives), each.Expected);
    }
}

// A start position that is itself won is a game to show, but no move may follow it.
TEST(Referee, AStartMayBeAFinishedGameWithoutMovesAfterIt) {
    Start won;
    for (int cell : {0, 1, 2, 3}) won.Cells[cell] = StateOf(Player::Second);
    EXPECT_EQ(CheckStart(won), std::nullopt);
    // Cell 10 is free and nothing else in the start changes, so the refusal comes from the win
    // already on the board.
    won.Moves = {10};
    EXPECT_EQ(CheckStart(won), Fault::ImpossibleStart);
}
