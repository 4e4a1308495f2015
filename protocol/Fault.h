// SPDX-License-Identifier: GPL-3.0-or-later
// What is wrong with what arrived from the other side: each fault ends the connection, and
// the window words it for the player.
#pragma once

#include <cstdint>

namespace protocol {

enum class Fault : std::uint8_t {
    // The frame.
    EmptyFrame,
    FrameTooLong,
    // The message's bytes.
    UnknownKind,
    WrongLength,
    NotThisProgram,
    OtherVersion,
    BadName,
    BadColour,
    BadPlayer,
    BadCell,
    BadProposal,
    BadFlag,
    BadReason,
    // The message against the game.
    OutOfOrder,
    NotItsTurn,
    CellTaken,
    GameOver,
    ImpossibleStart,
    NothingAsked,
    AlreadyAsked,
    NothingToUndo,
};

} // namespace protocol
