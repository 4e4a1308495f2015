// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's answer: the move to play and what it proved.
#pragma once

#include "engine/Outcome.h"

namespace engine {

struct Choice {
    // The cell to take; -1 when no cell is empty.
    int Cell = -1;
    // What the engine proved for the player to move: Win, Loss, or Unknown.
    Outcome Value = Outcome::Unknown;
    // Stopped by the flag or the deadline before it was done; the cell is then a legal move
    // but maybe not the best.
    bool Stopped = false;
};

} // namespace engine
