// SPDX-License-Identifier: GPL-3.0-or-later
// What an operation of the game changed, for the view to show.
#pragma once

#include "cube/Player.h"
#include "game/Message.h"

#include <optional>
#include <vector>

// The result test's answer: the state that the first complete line holds (1 or -1 in play, a
// loaded game's other digit), DrawnResult for a full cube without one, NoResult otherwise.
inline constexpr int NoResult = 0;
inline constexpr int DrawnResult = 2;

struct Changes {
    // The cells whose look changed, in cell order: the view draws each as the game's look of
    // it says.
    std::vector<int> Cells;
    // The status line's message, when one was written; the last of them.
    std::optional<Message> Status;
    // The player whose colour changed.
    std::optional<Player> Colour;
    // Drawing a move found the board disabled by a winning line: the four layers stop taking
    // presses.
    bool LayersOff = false;
    // For a press: whether it claimed its cell, and the result test's answer after it.
    bool Claimed = false;
    int Result = NoResult;

    // These changes followed by later ones, as one.
    void Add(const Changes& later);
};
