// SPDX-License-Identifier: GPL-3.0-or-later
// The other player over the network as the controller's tests play it: it keeps what the
// controller tells it, and a test says whether a request waits.
#pragma once

#include "app/RemotePlayer.h"

#include <vector>

struct RemoteStandIn : RemotePlayer {
    void Played(int cell) override { moves.push_back(cell); }
    void Left() override { ++left; }
    void Ask(protocol::Proposal what) override { asked.push_back(what); }
    void Resigned() override { ++resigned; }
    bool Waits() const override { return waits; }

    std::vector<int> moves;
    int left = 0;
    std::vector<protocol::Proposal> asked;
    int resigned = 0;
    bool waits = false;
};
