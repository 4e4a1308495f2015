// SPDX-License-Identifier: GPL-3.0-or-later
// Where the controller's analysis of the game runs: away from it, the review coming back
// later on its own thread.
#pragma once

#include "app/Review.h"
#include "cube/Cells.h"
#include "cube/Player.h"

#include <functional>
#include <vector>

class ReviewSearch {
public:
    virtual ~ReviewSearch() = default;

    // Cancels the analysis before, if any, and analyses the game that began at `start` with
    // `toMove` to move and went on with `moves` (cells, 16 x layer + position): the position
    // after the first `shown` of them and, when `wholeGame`, every move. The review reaches
    // `done` unless the analysis is cancelled first.
    virtual void Start(const CellStates& start, Player toMove, const std::vector<int>& moves,
                       int shown, bool wholeGame, std::function<void(const Review&)> done) = 0;
    // Stops the analysis; its review never arrives.
    virtual void Cancel() = 0;
    // True from Start until the review has arrived or the analysis was cancelled.
    virtual bool Busy() const = 0;
};
