// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/EngineMover.h"

TEngineMover::TEngineMover(std::vector<std::string> bookFolders) : engine(std::move(bookFolders)) {}

std::vector<std::string> TEngineMover::Levels() const {
    std::vector<std::string> names;
    for (engine::Level level : engine::Levels) names.emplace_back(engine::LevelName(level));
    return names;
}

int TEngineMover::BestMove(const CellStates& cells, Player player, int level, std::uint64_t seed,
                           const std::atomic<bool>& cancelled) {
    const engine::Position position = engine::FromCellStates(cells, player);
    return engine
        .BestMove(position, engine::Levels.at(static_cast<std::size_t>(level)), seed,
                  {.Flag = &cancelled})
        .Cell;
}
