// SPDX-License-Identifier: GPL-3.0-or-later
// The status line's messages, as ids with their arguments; the view turns them into text.
#pragma once

#include "cube/Player.h"

#include <optional>
#include <string>

enum class MessageId : std::uint8_t {
    // The named player is on the turn.
    OnTheTurn,
    // The named player is the winner.
    Winner,
    // The cube is full without a line.
    Drawn,
    // Over the network: the named player gave up the game.
    Resigned,
    // Over the network: both players agreed a draw.
    DrawAgreed,
    // Over the network: the connection to the other player is gone.
    ConnectionLost,
    // Over the network: this side's request waits for the named player's answer.
    Waiting,
    // Over the network: the named player declined this side's request.
    Declined,
};

struct Message {
    MessageId Id;
    // The player the message names, and the name it was written with; none for the messages
    // that name nobody.
    std::optional<Player> Who;
    std::string Name;

    friend bool operator==(const Message&, const Message&) = default;
};
