// SPDX-License-Identifier: GPL-3.0-or-later
// The other player of a game over the network, as the controller sees it: a seat whose moves
// arrive from elsewhere, and who is told the moves made here.
#pragma once

class RemotePlayer {
public:
    virtual ~RemotePlayer() = default;

    // The person at this window took this cell (16 x layer + position).
    virtual void Played(int cell) = 0;
    // The person here began a game of this window's own (a new game or a loaded one): the
    // other player is told that this side left, and has no seat any more.
    virtual void Left() = 0;
};
