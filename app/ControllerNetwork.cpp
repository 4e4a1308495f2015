// SPDX-License-Identifier: GPL-3.0-or-later
// The controller's game over the network: the requests of the person here, what both sides
// agreed, a resignation and a lost connection. A resignation counts for the scores as the
// other's win and an agreed draw as a draw: each is how a game between the two players
// ended, as a line or a full cube is.
#include "app/Controller.h"

#include <utility>

bool Controller::CanAskRemote() const {
    return remote && !remote->Waits() && PersonCouldPress();
}

void Controller::AskRemote(protocol::Proposal what) {
    if (!remote || remote->Waits() || (what != protocol::Proposal::NewGame && !PersonCouldPress()))
        return;
    remote->Ask(what);
    view.ShowChanges(game.Tell(MessageId::Waiting, RemotePlayerSeat()));
    AfterCommand();
}

void Controller::OfferDraw() {
    if (CanAskRemote()) AskRemote(protocol::Proposal::Draw);
}

void Controller::Resign() {
    if (!CanAskRemote()) return;
    remote->Resigned();
    Resigns(Opponent(*RemotePlayerSeat()));
}

void Controller::EndBy(const Changes& changes, int result, RecordResult recorded) {
    screen.Shown = ScreenId::Finished;
    screen.SidePanel = false;
    screen.LayersEnabled = false;
    suggesting = false;
    ending = recorded;
    CountTheEnd(result);
    Show(changes);
    AfterCommand();
}

void Controller::Resigns(Player player) {
    if (!PersonCouldPress()) return;
    EndBy(game.Resign(player), StateOf(Opponent(player)),
          player == Player::First ? RecordResult::FirstResigned : RecordResult::SecondResigned);
}

void Controller::DrawAgreed() {
    if (PersonCouldPress()) EndBy(game.AgreeDraw(), DrawnResult, RecordResult::DrawAgreed);
}

// Start's new game, with the other player keeping its seat.
void Controller::NewGameAgreed() {
    RemotePlayer* other = std::exchange(remote, nullptr);
    Start();
    remote = other;
    AfterCommand();
}

void Controller::UndoAgreed(Player requester) {
    const int target = history.UndoTarget(Opponent(requester));
    if (!PersonCouldPress() || target < 0) return;
    BackTo(target);
    AfterCommand();
}

void Controller::Declined() {
    view.ShowChanges(game.Tell(MessageId::Declined, RemotePlayerSeat()));
    AfterCommand();
}

void Controller::RemoteLost() {
    if (remote && PersonCouldPress()) {
        ending = RecordResult::ConnectionLost;
        view.ShowChanges(game.Tell(MessageId::ConnectionLost));
    }
    SeatRemote(nullptr, std::nullopt);
}
