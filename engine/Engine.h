// SPDX-License-Identifier: GPL-3.0-or-later
// The computer opponent as the window and the command line use it: the move to
// play in a position at one of the levels of play.
#pragma once

#include "engine/Book.h"
#include "engine/Level.h"
#include "engine/Outcome.h"
#include "engine/Position.h"
#include "engine/ProofSearch.h"
#include "engine/Skill.h"
#include "engine/Stop.h"
#include "engine/Threes.h"

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct Choice {
    // The cell to take; -1 when no cell is empty.
    int Cell = -1;
    // What the engine proved for the player to move: Win, Loss, or Unknown.
    Outcome Value = Outcome::Unknown;
    // Stopped by the flag or the deadline before it was done; the cell is then a
    // legal move but maybe not the best.
    bool Stopped = false;
};

class Engine {
public:
    // An engine that reads the opening book, the first time it needs it, from the
    // first of these folders that holds a valid one.
    explicit Engine(std::vector<std::string> bookFolders);
    ~Engine();

    // The move for the player to move, who has not lost yet. The same position,
    // level and seed give the same choice: every budget is counted in positions
    // searched; the deadline and the flag of `stop` only cut a search short
    // (Perfect as the first player looks at neither). One search at a time: a
    // second caller waits for the first.
    Choice BestMove(const Position& position, Level level, std::uint64_t seed,
                    const Stop& stop = {});

    // Whether the opening book was found (reading it if it was not read yet).
    bool HasBook();

private:
    const Book& OpeningBook();
    // The move that the position settles before any choice: a line completed, the
    // book's proved move, the loss to the opponent's two threes, or a win by
    // threats.
    std::optional<Choice> Settled(const Position& position, const Threes& lines,
                                  const Skill& skill);
    // The move to play among `choices` (more than one): the more promising, with
    // moves after which a proof of the opponent's win is found left out, drawn by
    // the seed.
    Choice Choose(const Position& position, CellMask choices, const Skill& skill, Outcome value,
                  std::uint64_t seed, const Stop& stop);

    std::mutex searching;
    std::vector<std::string> bookFolders;
    std::optional<Book> book;
    bool bookRead = false;
    // Made on first use, like the book, so that an engine that has not played yet
    // costs next to nothing.
    std::unique_ptr<ThreatSearch> bookThreats;
    std::unique_ptr<ProofSearch> proofs;
};

} // namespace engine
