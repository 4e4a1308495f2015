// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WorkerSearch.h"

// Runs the mover's BestMove as a task on the worker, which also gets the callback and the pause;
// levels and trouble come straight from the mover.
WorkerSearch::WorkerSearch(std::unique_ptr<TMover> mover) : mover(std::move(mover)) {}

std::vector<std::string> WorkerSearch::Levels() const {
    return mover->Levels();
}

void WorkerSearch::Start(const CellStates& cells, Player player, int level, std::uint64_t seed,
                         std::chrono::milliseconds pause, std::function<void(int cell)> arrives) {
    // The task holds this bare pointer and its own copy of the cells, so the caller's may go but
    // the mover must outlive the search.
    TMover* searcher = mover.get();
    worker.Run<int>(
        [searcher, cells, player, level, seed](const TWorker::TCancelFlag& cancelled) {
            return searcher->BestMove(cells, player, level, seed, cancelled);
        },
        std::move(arrives), pause);
}

void WorkerSearch::Cancel() {
    worker.Cancel();
}

bool WorkerSearch::Busy() const {
    return worker.Busy();
}

std::string WorkerSearch::TakeTrouble() {
    return mover->TakeTrouble();
}
