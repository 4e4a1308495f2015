// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's moves as the engine plays them.
#pragma once

#include "app/Mover.h"
#include "engine/Engine.h"

#include <mutex>
#include <string>
#include <vector>

// The book's file in the first of the folders that has anything of its name, read without
// waiting on it and no further than a book can be long.
engine::BookFile ReadBookIn(const std::vector<std::string>& folders);

class TEngineMover : public TMover {
public:
    // The opening book is looked for in these folders, in order, the first time it is needed:
    // the first that has anything of its name holds it.
    explicit TEngineMover(std::vector<std::string> bookFolders);

    std::vector<std::string> Levels() const override;
    int BestMove(const CellStates& cells, Player player, int level, std::uint64_t seed,
                 const std::atomic<bool>& cancelled) override;
    void Forget() override { engine.Forget(); }
    // A book found but not used: "The opening book "./glimmora.book" is damaged: …; the
    // computer plays on without it."
    std::string TakeTrouble() override;

private:
    engine::Engine engine;
    // What the searches met, until the window takes it.
    std::mutex troubleMutex;
    std::string trouble;
};
