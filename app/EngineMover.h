// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's moves as the engine plays them.
#pragma once

#include "app/Mover.h"
#include "engine/Engine.h"

#include <string>
#include <vector>

class TEngineMover : public TMover {
public:
    // The opening book is looked for in these folders, the first time it is needed.
    explicit TEngineMover(std::vector<std::string> bookFolders);

    std::vector<std::string> Levels() const override;
    int BestMove(const CellStates& cells, Player player, int level, std::uint64_t seed,
                 const std::atomic<bool>& cancelled) override;

private:
    engine::Engine engine;
};
