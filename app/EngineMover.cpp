// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/EngineMover.h"

#include "files/PosixFile.h"
#include "vcl/Translate.h"

#include <utility>

// Adapts the engine to the game's mover interface: level names go out, a level's index comes back
// to BestMove, and a cell is returned. ReadBookIn is handed to the engine as a callback, so
// constructing the mover reads no file. A fault the engine reports about the book becomes a
// message in trouble, which BestMove writes and TakeTrouble empties, both under troubleMutex.
engine::BookFile ReadBookIn(const std::vector<std::string>& folders) {
    std::vector<std::string> paths;
    for (const std::string& folder : folders) paths.push_back(folder + '/' + engine::BookFileName);
    TFoundFile found = ReadFirstPresent(paths, engine::LargestBookFile);
    // The path goes along with the failure so that the message can name the file.
    if (found.File.Error) return {found.Path, std::nullopt, found.File.Error.Reason};
    return {found.Path, std::move(found.File.Bytes), {}};
}

namespace {

std::string FaultText(const engine::BookFault& fault) {
    return Substituted(fault.Damaged
                           ? Translate("TMainWindow", "The opening book \"%1\" is damaged: %2; the "
                                                      "computer plays on without it.")
                           : Translate("TMainWindow", "The opening book \"%1\" cannot be read: %2; "
                                                      "the computer plays on without it."),
                       {fault.Path, fault.Reason});
}

} // namespace

TEngineMover::TEngineMover(std::vector<std::string> bookFolders)
    : engine([folders = std::move(bookFolders)] { return ReadBookIn(folders); }) {}

std::vector<std::string> TEngineMover::Levels() const {
    // The order must stay that of engine::Levels, since BestMove uses the index there; at() throws
    // for an index outside it.
    std::vector<std::string> names;
    for (engine::Level level : engine::Levels) names.emplace_back(engine::LevelName(level));
    return names;
}

int TEngineMover::BestMove(const CellStates& cells, Player player, int level, std::uint64_t seed,
                           const std::atomic<bool>& cancelled) {
    const engine::Position position = engine::FromCellStates(cells, player);
    const int cell = engine
                         .BestMove(position, engine::Levels.at(static_cast<std::size_t>(level)),
                                   seed, {.Flag = &cancelled})
                         .Cell;
    // Asked only after the search, and a newer fault replaces a message not yet taken.
    if (const std::optional<engine::BookFault> fault = engine.TakeBookFault()) {
        const std::lock_guard lock(troubleMutex);
        trouble = FaultText(*fault);
    }
    return cell;
}

std::string TEngineMover::TakeTrouble() {
    const std::lock_guard lock(troubleMutex);
    // Leaves an empty string behind, so a message is handed over once.
    return std::exchange(trouble, {});
}
