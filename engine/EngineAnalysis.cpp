// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's analysis of a position's moves: the book's strategy for the first player, and
// the Perfect level's proof searches for either.
#include "engine/Engine.h"
#include "engine/Strategy.h"

namespace engine {

namespace {

// The first player's strategy of the book: where the book has the position, its longest line
// bounds what is left; elsewhere a win by threats, as long as the threat search finds.
class BookStrategy : public Strategy {
public:
    BookStrategy(const Book& book, ThreatSearch& threats) : book(book), threats(threats) {}

    std::optional<int> Move(const Position&) override { return std::nullopt; }

    std::optional<int> Known(const Position& position) override {
        if (book.Longest() > 0 && book.Move(position))
            return book.Longest() - Count(position.Of(Player::First));
        if (threats.WinningMove(position, Threes::Of(position))) return threats.Moves();
        return std::nullopt;
    }

private:
    const Book& book;
    ThreatSearch& threats;
};

} // namespace

MoveWorth Engine::JudgeMove(const Position& position, int cell, const Stop& stop) {
    const Player mover = position.ToMove, opponent = Opponent(mover);
    const Position next = position.Play(cell);
    if (CompletesLine(next.Waiting(), next.Mover(), cell)) return {cell, Worth::Win, 1};
    if (next.Empty() == 0) return {cell, Worth::Draw};
    if (!bookThreats) bookThreats = std::make_unique<ThreatSearch>(BookThreatBudget);
    BookStrategy book(OpeningBook(), *bookThreats);
    if (const std::optional<int> moves = StrategyLength(book, next, Player::First))
        return mover == Player::First ? MoveWorth{cell, Worth::Win, 1 + *moves}
                                      : MoveWorth{cell, Worth::Loss};
    const Skill skill = Skill::Of(Level::Perfect);
    ProofSearch& mine = perfect.For(mover);
    const Outcome own = mine.Prove(next, mover, skill.Defence, stop);
    if (own == Outcome::Win) {
        const std::optional<int> moves = StrategyLength(mine, next, mover, skill.Defence);
        return {cell, Worth::Win, moves ? 1 + *moves : 0};
    }
    const Outcome theirs = perfect.For(opponent).Prove(next, opponent, skill.Defence, stop);
    if (theirs == Outcome::Win) return {cell, Worth::Loss};
    if (own == Outcome::Loss && theirs == Outcome::Loss) return {cell, Worth::Draw};
    return {cell, Worth::Unknown};
}

MoveWorth Engine::Judge(const Position& position, int cell, const Stop& stop) {
    const std::lock_guard lock(searching);
    if (forgetting.exchange(false)) perfect.Forget();
    return JudgeMove(position, cell, stop);
}

std::vector<MoveWorth> Engine::Analyse(const Position& position, const Stop& stop) {
    const std::lock_guard lock(searching);
    if (forgetting.exchange(false)) perfect.Forget();
    std::vector<MoveWorth> moves;
    if (position.Empty() == 0) return moves;
    // A proof of the mover's win first, whose table then knows the moves that win.
    perfect.For(position.ToMove)
        .Prove(position, position.ToMove, Skill::Of(Level::Perfect).Proof, stop);
    for (CellMask empty = position.Empty(); empty != 0; empty &= empty - 1)
        moves.push_back(JudgeMove(position, First(empty), stop));
    return moves;
}

} // namespace engine
