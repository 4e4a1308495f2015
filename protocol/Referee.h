// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a message that arrived is allowed where the connection and the game are: a move only
// on the sender's turn, on an empty cell, of a game that goes on; a request only where it
// makes sense (a draw or undo that crossed the game's end is allowed, to be declined); an
// answer only to a question. What is not allowed ends the connection.
#pragma once

#include "protocol/Fault.h"
#include "protocol/Message.h"

#include <optional>

namespace protocol {

// How far the connection has come.
enum class Stage : std::uint8_t {
    Greeting, // waiting for the other side's Hello
    Setting,  // the joiner, waiting for the host's Start
    Playing,
};

// The connection and the game as this side sees them.
struct Situation {
    protocol::Stage Stage = Stage::Greeting;
    // This side hosts the game.
    bool Host = false;
    // The player the other side plays.
    Player Peer = Player::Second;
    CellStates Cells{};
    Player ToMove = Player::First;
    // The game on the board goes on: nobody has won, resigned or agreed a draw.
    bool Running = false;
    // The other side has a move of its own to take back.
    bool PeerHasMoved = false;
    // This side's request that waits for its answer, and the other side's.
    std::optional<Proposal> AskedByUs;
    std::optional<Proposal> AskedByPeer;
};

// The fault of the message there, or none when it is allowed.
std::optional<Fault> Check(const Situation& situation, const Message& message);

// The fault of a start that is no game: a move on a taken cell, or a move after the game
// was won or the cube full.
std::optional<Fault> CheckStart(const Start& start);

} // namespace protocol
