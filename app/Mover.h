// SPDX-License-Identifier: GPL-3.0-or-later
// What plays the computer's moves: its levels of strength and its choice of a move.
#pragma once

#include "cube/Cells.h"
#include "cube/Player.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

class TMover {
public:
    virtual ~TMover() = default;

    // The names of the levels, weakest first.
    virtual std::vector<std::string> Levels() const = 0;

    // The empty cell (16 x layer + position) that the player to move takes, at a level (an
    // index into Levels); the same seed gives the same choice. Called on a worker
    // thread, one search at a time; returns soon once `cancelled` is set, with any cell, which
    // is then not used. Never waits on a file.
    virtual int BestMove(const CellStates& cells, Player player, int level, std::uint64_t seed,
                         const std::atomic<bool>& cancelled) = 0;

    // Forgets what it worked out for the game so far, when the game's moves are no longer the
    // ones it followed (a new game, Load, Undo, other players): its next move is chosen as by
    // a new mover. Called on the window's thread, also while a search runs.
    virtual void Forget() {}

    // Trouble the searches met and the player has not been told yet (the opening book is
    // damaged), for the error box, once; empty mostly. Called on the window's thread, it
    // never waits for a search.
    virtual std::string TakeTrouble() { return {}; }
};
