// SPDX-License-Identifier: GPL-3.0-or-later
// Where the controller's searches for the computer's moves run: away from it, the answer
// coming back later on its own thread, no sooner than a pause after the question.
#pragma once

#include "cube/Cells.h"
#include "cube/Player.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class MoveSearch {
public:
    virtual ~MoveSearch() = default;

    // The names of the levels of strength, weakest first.
    virtual std::vector<std::string> Levels() const = 0;

    // Cancels the search before, if any, and searches for the empty cell (16 x layer +
    // position) that the player takes in this position at a level (an index into Levels);
    // the same seed gives the same cell. The cell reaches `arrives` no sooner than `pause`
    // after this call, unless the search is cancelled first.
    virtual void Start(const CellStates& cells, Player player, int level, std::uint64_t seed,
                       std::chrono::milliseconds pause, std::function<void(int cell)> arrives) = 0;
    // Stops the search; its cell never arrives.
    virtual void Cancel() = 0;
    // True from Start until the cell has arrived, the search failed or it was cancelled.
    virtual bool Busy() const = 0;
    // Trouble the searches met that the player has not been told yet (a damaged opening
    // book), once; empty mostly.
    virtual std::string TakeTrouble() = 0;
    // Forgets what the searches worked out for the game so far, when its moves are no longer
    // the ones they followed: the next search answers as a new one would.
    virtual void Forget() = 0;
};
