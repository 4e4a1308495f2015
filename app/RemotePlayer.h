// SPDX-License-Identifier: GPL-3.0-or-later
// The other player of a game over the network, as the controller sees it: a seat whose moves
// arrive from elsewhere, and who is told the moves made here.
#pragma once

class RemotePlayer {
public:
    virtual ~RemotePlayer() = default;

    // The person at this window took this cell (16 x layer + position).
    virtual void Played(int cell) = 0;
};
