// SPDX-License-Identifier: GPL-3.0-or-later
// What a move is worth to the player who makes it, as far as the engine can prove.
#pragma once

#include <cstdint>

namespace engine {

// Win: the mover wins after the move against every defence; Loss: the opponent does; Draw:
// neither can; Unknown: not proved either way within the engine's budgets.
enum class Worth : std::uint8_t { Unknown, Win, Loss, Draw };

struct MoveWorth {
    int Cell = -1;
    engine::Worth Worth = Worth::Unknown;
    // For a win: the most moves of the mover's, this one included, until it completes a line,
    // following the strategy found (the book's or a proof search's): an upper bound.
    int Moves = 0;
};

} // namespace engine
