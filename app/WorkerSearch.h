// SPDX-License-Identifier: GPL-3.0-or-later
// The controller's searches on the platform layer's worker thread, with what plays the
// computer's moves; the pause before an answer is the worker's too.
#pragma once

#include "app/MoveSearch.h"
#include "app/Mover.h"
#include "vcl/Worker.h"

#include <memory>

class WorkerSearch : public MoveSearch {
public:
    explicit WorkerSearch(std::unique_ptr<TMover> mover);

    std::vector<std::string> Levels() const override;
    void Start(const CellStates& cells, Player player, int level, std::uint64_t seed,
               std::chrono::milliseconds pause, std::function<void(int cell)> arrives) override;
    void Cancel() override;
    bool Busy() const override;
    std::string TakeTrouble() override;
    void Forget() override { mover->Forget(); }

private:
    std::unique_ptr<TMover> mover;
    // Made after the mover, so that it ends, and its search with it, before the mover.
    TWorker worker;
};
