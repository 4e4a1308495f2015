// SPDX-License-Identifier: GPL-3.0-or-later
// The messages two programs exchange in a game over the network, as values. docs/network.md
// describes them byte by byte.
#pragma once

#include "cube/Cells.h"
#include "cube/Player.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace protocol {

// The name each side sends first, and the version of this protocol.
inline constexpr const char* ProgramName = "glimmora";
inline constexpr int Version = 1;
// The most bytes a name may take, and the most characters it may have.
inline constexpr std::size_t LongestNameBytes = 32;
inline constexpr std::size_t LongestNameCharacters = 8;
inline constexpr int ColourCount = 10;

// The first message of each side, right after the encrypted channel is up.
struct Hello {
    std::string Program;
    int ProtocolVersion = 0;
    std::string Name;
    int Colour = 0;
    friend bool operator==(const Hello&, const Hello&) = default;
};

// The host's second message: the player the host plays, the position the game began at (each
// cell empty or a player's piece), who moved first from there, and the moves since.
struct Start {
    Player HostPlays = Player::First;
    CellStates Cells{};
    Player FirstToMove = Player::First;
    std::vector<int> Moves;
    friend bool operator==(const Start&, const Start&) = default;
};

// The sender takes this cell (16 x layer + position) on its turn.
struct Move {
    int Cell = 0;
    friend bool operator==(const Move&, const Move&) = default;
};

enum class Proposal : std::uint8_t { NewGame = 1, Draw = 2, Undo = 3 };

// The sender asks the other to agree to a proposal.
struct Request {
    Proposal What = Proposal::NewGame;
    friend bool operator==(const Request&, const Request&) = default;
};

// The answer to the other side's request.
struct Answer {
    Proposal What = Proposal::NewGame;
    bool Accepted = false;
    friend bool operator==(const Answer&, const Answer&) = default;
};

// The sender gives up the game.
struct Resign {
    friend bool operator==(const Resign&, const Resign&) = default;
};

// Sent when nothing else was for a while, so that a silent peer can be told from a slow one.
struct Heartbeat {
    friend bool operator==(const Heartbeat&, const Heartbeat&) = default;
};

enum class Reason : std::uint8_t {
    Leaving = 1,      // the player closed the game or the connection
    GameFull = 2,     // the host plays with someone else already
    WrongVersion = 3, // the programs speak different versions of the protocol
    BadMessage = 4,   // the other side sent what the protocol or the game does not allow
};

// The last message: why the sender ends the connection.
struct Goodbye {
    Reason Why = Reason::Leaving;
    friend bool operator==(const Goodbye&, const Goodbye&) = default;
};

using Message = std::variant<Hello, Start, Move, Request, Answer, Resign, Heartbeat, Goodbye>;

} // namespace protocol
