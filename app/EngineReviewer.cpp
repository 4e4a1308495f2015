// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/EngineReviewer.h"

#include "app/EngineMover.h"

#include <utility>

namespace {

// The Perfect level's choice, whose seed only breaks ties: the same position gets the same
// suggestion.
constexpr std::uint64_t ReviewSeed = 1;

// What a judged move proved for its mover and for the other player.
MoveProspects ProspectsOf(engine::Worth worth) {
    switch (worth) {
    case engine::Worth::Win:
        return {Prospect::Win, Prospect::NoWin};
    case engine::Worth::Loss:
        return {Prospect::NoWin, Prospect::Win};
    case engine::Worth::Draw:
        return {Prospect::NoWin, Prospect::NoWin};
    case engine::Worth::Unknown:
        break;
    }
    return {};
}

Prospect ProspectOf(engine::Outcome value) {
    return value == engine::Outcome::Win    ? Prospect::Win
           : value == engine::Outcome::Loss ? Prospect::NoWin
                                            : Prospect::Unknown;
}

bool Over(const engine::Position& position) {
    return engine::Winner(position) || position.Empty() == 0;
}

} // namespace

TEngineReviewer::TEngineReviewer(std::vector<std::string> bookFolders, std::size_t tableBytes)
    : engine([folders = std::move(bookFolders)] { return ReadBookIn(folders); }, tableBytes) {}

void TEngineReviewer::Start(const CellStates& start, Player toMove, const std::vector<int>& moves,
                            int shown, bool wholeGame, std::function<void(const Review&)> done) {
    worker.Run<Review>(
        [this, start, toMove, moves, shown, wholeGame](const TWorker::TCancelFlag& cancelled) {
            return Analyse(start, toMove, moves, shown, wholeGame, {.Flag = &cancelled});
        },
        [done = std::move(done)](const Review& review) { done(review); },
        std::chrono::milliseconds(0));
}

Review TEngineReviewer::Analyse(const CellStates& start, Player toMove,
                                const std::vector<int>& moves, int shown, bool wholeGame,
                                const engine::Stop& stop) {
    std::vector<engine::Position> positions{engine::FromCellStates(start, toMove)};
    for (int cell : moves) positions.push_back(positions.back().Play(cell));
    Review review;
    // What each move is worth to its mover, where asked for.
    std::vector<engine::MoveWorth> judged;
    if (wholeGame) {
        std::vector<MoveProspects> after;
        for (std::size_t k = 0; k < moves.size() && !stop.Due(); ++k) {
            judged.push_back(engine.Judge(positions[k], moves[k], stop));
            after.push_back(ProspectsOf(judged.back().Worth));
        }
        // The start's prospect is needed only where the first move does not prove a win.
        Prospect first = Prospect::Unknown;
        if (!after.empty() && after.front().Mover != Prospect::Win)
            first = ProspectOf(
                engine.BestMove(positions.front(), engine::Level::Perfect, ReviewSeed, stop).Value);
        review.Moves = Verdicts(first, after);
    }
    const engine::Position& position = positions.at(static_cast<std::size_t>(shown));
    if (Over(position) || stop.Due()) return review;
    const engine::Choice choice =
        engine.BestMove(position, engine::Level::Perfect, ReviewSeed, stop);
    review.Best = choice.Cell;
    if (choice.Value == engine::Outcome::Win) {
        review.Winner = position.ToMove;
        review.WinMoves = engine.Judge(position, choice.Cell, stop).Moves;
    } else if (shown > 0) {
        // The move before proved the other player's win: one of its moves is made.
        const std::size_t last = static_cast<std::size_t>(shown - 1);
        const engine::MoveWorth before =
            last < judged.size() ? judged[last] : engine.Judge(positions[last], moves[last], stop);
        if (before.Worth == engine::Worth::Win && before.Moves > 1) {
            review.Winner = positions[last].ToMove;
            review.WinMoves = before.Moves - 1;
        }
    }
    return review;
}
