// SPDX-License-Identifier: GPL-3.0-or-later
// The other player of a game over the network, as the controller sees it: a seat whose moves
// arrive from elsewhere, who is told the moves made here, and whom the person here asks to
// agree to a new game, a draw or undo.
#pragma once

#include "protocol/Message.h"

class RemotePlayer {
public:
    virtual ~RemotePlayer() = default;

    // The person at this window took this cell (16 x layer + position).
    virtual void Played(int cell) = 0;
    // The person here began a game of this window's own (a loaded one, a record): the other
    // player is told that this side left, and has no seat any more.
    virtual void Left() = 0;
    // The person here asks the other player to agree; the controller is told the answer.
    virtual void Ask(protocol::Proposal what) = 0;
    // The person here gave up the game.
    virtual void Resigned() = 0;
    // A request of either side waits for its answer: the game pauses, nobody moves.
    virtual bool Waits() const = 0;
};
