// SPDX-License-Identifier: GPL-3.0-or-later
// The computer opponent as the window and the command line use it: the move to play in a
// position at one of the levels of play.
#pragma once

#include "engine/Analysis.h"
#include "engine/Book.h"
#include "engine/Choice.h"
#include "engine/Level.h"
#include "engine/PerfectPlay.h"
#include "engine/Position.h"
#include "engine/ProofSearch.h"
#include "engine/Skill.h"
#include "engine/Stop.h"
#include "engine/Threes.h"

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The Perfect level's tables, in all: made on its first move off the book.
inline constexpr std::size_t PerfectTableBytes = std::size_t{256} << 20;

// The opening book's file as whoever may read files found it: the engine reads none itself.
struct BookFile {
    // Where it lies; empty when there is none.
    std::string Path;
    // Its bytes; none when it could not be read, and Reason says why ("not a regular file").
    std::optional<std::string> Bytes;
    std::string Reason;
};

// Finds and reads the book's file, when the engine first needs its book.
using BookSource = std::function<BookFile()>;

// Why a book file that was found is not used: it could not be read, or its bytes are no
// whole book (Damaged); Reason says why.
struct BookFault {
    std::string Path;
    bool Damaged = false;
    std::string Reason;
};

class Engine {
public:
    // An engine whose opening book comes from the source, the first time it needs it; without
    // a source, or when the source finds none, it plays without a book. The Perfect level
    // thinks in tables of `perfectTableBytes` in all.
    explicit Engine(BookSource source = {}, std::size_t perfectTableBytes = PerfectTableBytes);
    ~Engine();

    // The move for the player to move, who has not lost yet. The same position, level and
    // seed give the same choice: every budget is counted in positions searched; the
    // deadline and the flag of `stop` only cut a search short (Perfect on the book's road
    // looks at neither). Perfect keeps what it proved for the next move, so that its choice
    // also depends on the positions asked since the engine was made or told to Forget. One
    // search at a time: a second caller waits for the first.
    Choice BestMove(const Position& position, Level level, std::uint64_t seed,
                    const Stop& stop = {});

    // Forgets what the engine worked out in the game so far, as on Undo, Load or a change of
    // players: the next move is chosen as by a new engine. It may be called while a search
    // runs on another thread, and takes effect at the next question.
    void Forget() { forgetting = true; }

    // What the move to each empty cell of the position is worth to the player to move, in cell
    // order, as far as the book, the threat search and proof searches within the Perfect
    // level's budgets prove; they share Perfect's tables, and what they prove stays there.
    std::vector<MoveWorth> Analyse(const Position& position, const Stop& stop = {});
    // The same for the move to one empty cell.
    MoveWorth Judge(const Position& position, int cell, const Stop& stop = {});

    // Whether the opening book was found (reading it if it was not read yet).
    bool HasBook();

    // Why the book file found is not used, once: the first call after the engine looked for
    // its book (as a move that needs it does) and found a file it could not use. Otherwise
    // none.
    std::optional<BookFault> TakeBookFault();

private:
    const Book& OpeningBook();
    MoveWorth JudgeMove(const Position& position, int cell, const Stop& stop);
    // The move that the position settles before any choice: a line completed, the book's
    // proved opening (drawn by the seed) or move, the loss to the opponent's two threes, or a
    // win by threats.
    std::optional<Choice> Settled(const Position& position, const Threes& lines, const Skill& skill,
                                  std::uint64_t seed);
    // The move to play among `choices` (more than one): the more promising, with moves
    // after which a proof of the opponent's win is found left out, drawn by the seed.
    Choice Choose(const Position& position, CellMask choices, const Skill& skill, Outcome value,
                  std::uint64_t seed, const Stop& stop);

    std::mutex searching;
    BookSource bookSource;
    std::optional<Book> book;
    bool bookRead = false;
    std::optional<BookFault> bookFault;
    // Made on first use, like the book, so that an engine that has not played yet costs
    // next to nothing.
    std::unique_ptr<ThreatSearch> bookThreats;
    std::unique_ptr<ProofSearch> proofs;
    PerfectPlay perfect;
    std::atomic<bool> forgetting{false};
};

} // namespace engine
