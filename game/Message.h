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
};

struct Message {
    MessageId Id;
    // The player the message names, and the name it was written with; none for Drawn.
    std::optional<Player> Who;
    std::string Name;

    friend bool operator==(const Message&, const Message&) = default;
};
