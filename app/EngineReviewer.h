// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis of the game as the engine proves it, on a worker thread of its own: the
// Perfect level's move and proofs for the position shown, and each move judged by the proofs
// before and after it.
#pragma once

#include "app/ReviewSearch.h"
#include "engine/Engine.h"
#include "vcl/Worker.h"

#include <string>
#include <vector>

// The tables of the analysis's engine, apart from those of the computer's moves, so that
// neither waits for the other nor changes what the other plays.
inline constexpr std::size_t ReviewTableBytes = std::size_t{64} << 20;

class TEngineReviewer : public ReviewSearch {
public:
    // The opening book is looked for in these folders, as the computer's mover does.
    explicit TEngineReviewer(std::vector<std::string> bookFolders,
                             std::size_t tableBytes = ReviewTableBytes);

    void Start(const CellStates& start, Player toMove, const std::vector<int>& moves, int shown,
               bool wholeGame, std::function<void(const Review&)> done) override;
    void Cancel() override { worker.Cancel(); }
    bool Busy() const override { return worker.Busy(); }

    // The review itself, on the caller's thread; `stop` cuts it short.
    Review Analyse(const CellStates& start, Player toMove, const std::vector<int>& moves, int shown,
                   bool wholeGame, const engine::Stop& stop);

private:
    engine::Engine engine;
    // Made after the engine, so that it ends, and its analysis with it, before the engine.
    TWorker worker;
};
