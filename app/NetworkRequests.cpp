// SPDX-License-Identifier: GPL-3.0-or-later
// The requests of a game over the network, and its resignations. Each request gets exactly
// one answer, and while one is open the game pauses on both boards: the requester waits for
// the answer and the other side answers before it moves. So both boards make what was agreed
// at the same position. Two requests that cross on the way are settled by the host: it
// declines the joiner's while its own is open. A draw or undo that crosses the game's end is
// declined, for there is no game left to draw or to take back.
#include "app/NetworkGame.h"

#include "vcl/Translate.h"

namespace {

// The answers of a request's question, as their index.
enum RequestAnswer : std::size_t { Accept, Decline };

std::string QuestionText(protocol::Proposal what, const std::string& name) {
    switch (what) {
    case protocol::Proposal::NewGame:
        return Substituted(Translate("TNetworkGame", "%1 asks for a new game."), {name});
    case protocol::Proposal::Draw:
        return Substituted(Translate("TNetworkGame", "%1 offers a draw."), {name});
    case protocol::Proposal::Undo:
        break;
    }
    return Substituted(Translate("TNetworkGame", "%1 asks to take back their last move."), {name});
}

} // namespace

void TNetworkGame::Ask(protocol::Proposal what) {
    if (!Connected() || Waits()) return;
    situation.AskedByUs = what;
    Send(protocol::Request{what});
}

void TNetworkGame::Resigned() {
    Send(protocol::Resign{});
}

bool TNetworkGame::Waits() const {
    return situation.AskedByUs || situation.AskedByPeer;
}

void TNetworkGame::Requested(protocol::Proposal what) {
    if ((situation.Host && situation.AskedByUs) ||
        (what != protocol::Proposal::NewGame && !play.PersonCouldPress())) {
        Send(protocol::Answer{what, false});
        return;
    }
    situation.AskedByPeer = what;
    question = std::make_unique<TOpenQuestion>(
        QuestionText(what, otherHello ? otherHello->Name : std::string()),
        std::vector<TAnswer>{{Translate("TNetworkGame", "Accept"), TAnswerRole::Accept},
                             {Translate("TNetworkGame", "Decline"), TAnswerRole::Reject}},
        Decline, Decline, [this, what](std::size_t answer) { Reply(what, answer == Accept); });
    ShowCommands();
}

void TNetworkGame::Reply(protocol::Proposal what, bool accepted) {
    question.reset();
    if (!Connected() || situation.AskedByPeer != what) return;
    situation.AskedByPeer.reset();
    Send(protocol::Answer{what, accepted});
    if (accepted)
        Agreed(what, Opponent(own));
    else
        ShowCommands();
}

void TNetworkGame::Answered(const protocol::Answer& answer) {
    situation.AskedByUs.reset();
    if (answer.Accepted) Agreed(answer.What, own);
    // A draw or undo declined for the game's end leaves the end on the status line.
    else if (answer.What == protocol::Proposal::NewGame || play.PersonCouldPress())
        play.Declined();
    else
        ShowCommands();
}

void TNetworkGame::Agreed(protocol::Proposal what, Player requester) {
    switch (what) {
    case protocol::Proposal::NewGame:
        play.NewGameAgreed();
        return;
    case protocol::Proposal::Draw:
        play.DrawAgreed();
        return;
    case protocol::Proposal::Undo:
        play.UndoAgreed(requester);
        return;
    }
}

void TNetworkGame::OtherResigned() {
    play.Resigns(Opponent(own));
    DeclineWhatNoLongerFits();
}

void TNetworkGame::DeclineWhatNoLongerFits() {
    const std::optional<protocol::Proposal> asked = situation.AskedByPeer;
    if (!asked || *asked == protocol::Proposal::NewGame || play.PersonCouldPress()) return;
    question.reset();
    situation.AskedByPeer.reset();
    Send(protocol::Answer{*asked, false});
    ShowCommands();
}

void TNetworkGame::ForgetRequests() {
    question.reset();
    situation.AskedByUs.reset();
    situation.AskedByPeer.reset();
}

void TNetworkGame::ShowCommands() {
    view.ShowCommands(play.CanUndo(), play.CanRedo());
}
