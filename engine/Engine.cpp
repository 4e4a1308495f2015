// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Engine.h"

#include "engine/Chance.h"
#include "engine/Promise.h"
#include "engine/Threes.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {

// The proof search while playing: a table for a few ten thousand positions, without the
// symmetric keys, which pay off only in long searches.
constexpr std::size_t PlayTableBytes = 4 << 20;
constexpr ProofLimits PlayLimits{.SymmetricUpTo = 0};

// The cells where a player with `own` against `other` makes two threes at once.
CellMask Forks(const Threes& lines, int side, CellMask own, CellMask other) {
    const CellMask empty = ~(own | other);
    CellMask once = 0, twice = 0;
    ForEachLine(lines.Twos[side], [&](int line) {
        const CellMask cells = LineMasks[line] & empty;
        twice |= once & cells;
        once |= cells;
    });
    return twice;
}

// The moves a level looks at, and those of them after which it sees no win for the
// opponent.
struct Safety {
    // With a three of the opponent's to answer, only its cell; else every empty cell.
    CellMask Moves = 0;
    CellMask Safe = 0;
    // Whether the opponent's threat search found a win after every move: the position is
    // lost.
    bool AllLost = true;
    // The move looked at when the search was told to stop; -1 when it was not.
    int StoppedAt = -1;
};

// Beginner sees only the opponent's two threes at once after a move; the others look with
// their threat search.
Safety SafeMoves(const Position& position, const Threes& lines, const Skill& skill,
                 const Stop& stop) {
    const int mover = static_cast<int>(position.ToMove), waiting = 1 - mover;
    const CellMask own = position.Mover(), other = position.Waiting();
    const CellMask against = lines.Completions[waiting];
    Safety safety;
    safety.Moves = against != 0 ? against : position.Empty();
    ThreatSearch theirs(std::max<std::uint64_t>(skill.TheirThreats, 1));
    for (CellMask left = safety.Moves; left != 0; left &= left - 1) {
        const int cell = First(left);
        if (skill.TheirThreats > 0 ? stop.Due() : stop.Flagged()) {
            safety.StoppedAt = cell;
            return safety;
        }
        const Position next = position.Play(cell);
        const Threes after = lines.After(own, other, mover, cell);
        bool loses;
        if (skill.TheirThreats == 0) {
            loses = after.Completions[waiting] != 0 ||
                    (after.Completions[mover] == 0 &&
                     Forks(after, waiting, next.Mover(), next.Waiting()) != 0);
            safety.AllLost = false;
        } else {
            loses = theirs.WinningMove(next, after).has_value();
            safety.AllLost = safety.AllLost && loses;
            if (!loses && theirs.Exhausted()) safety.AllLost = false;
        }
        if (!loses) safety.Safe |= CellBit(cell);
    }
    return safety;
}

} // namespace

Engine::Engine(BookSource source, std::size_t perfectTableBytes)
    : bookSource(std::move(source)), perfect(perfectTableBytes) {}

Engine::~Engine() = default;

const Book& Engine::OpeningBook() {
    if (!bookRead) {
        bookRead = true;
        const BookFile file = bookSource ? bookSource() : BookFile{};
        std::string damage;
        if (!file.Path.empty() && !file.Bytes)
            bookFault = BookFault{file.Path, false, file.Reason};
        else if (file.Bytes && !(book = Book::Parse(*file.Bytes, damage)))
            bookFault = BookFault{file.Path, true, damage};
    }
    static const Book none;
    return book ? *book : none;
}

bool Engine::HasBook() {
    const std::lock_guard lock(searching);
    OpeningBook();
    return book.has_value();
}

std::optional<BookFault> Engine::TakeBookFault() {
    const std::lock_guard lock(searching);
    return std::exchange(bookFault, std::nullopt);
}

std::optional<Choice> Engine::Settled(const Position& position, const Threes& lines,
                                      const Skill& skill, std::uint64_t seed) {
    const int mover = static_cast<int>(position.ToMove), waiting = 1 - mover;
    if (lines.Completions[mover]) return Choice{First(lines.Completions[mover]), Outcome::Win};
    if (skill.PlaysTheBook(position.ToMove)) {
        const Book& opening = OpeningBook();
        // From the empty cube any cell of a proved opening, drawn by the seed, so that games
        // vary.
        if (const CellMask cells = opening.OpeningCells();
            cells != 0 && position.Empty() == ~CellMask{0})
            return Choice{NthCell(cells, Chance(seed, position).Below(Count(cells))), Outcome::Win};
        if (!bookThreats) bookThreats = std::make_unique<ThreatSearch>(BookThreatBudget);
        if (const std::optional<int> move = ProvedMove(opening, position, *bookThreats))
            return Choice{*move, Outcome::Win};
    }
    const CellMask against = lines.Completions[waiting];
    if (Several(against)) return Choice{First(against), Outcome::Loss};
    if (skill.OwnThreats > 0)
        if (const std::optional<int> move =
                ThreatSearch(skill.OwnThreats).WinningMove(position, lines))
            return Choice{*move, Outcome::Win};
    return std::nullopt;
}

Choice Engine::Choose(const Position& position, CellMask choices, const Skill& skill, Outcome value,
                      std::uint64_t seed, const Stop& stop) {
    // Beginner takes any, Good one of the more promising, Strong one of the more promising
    // in the opening. Moves after which a proof of the opponent's win is found are left
    // out, while others remain.
    const std::vector<Ranked> ranked = RankedByPromise(position, choices);
    const int pieces = Count(~position.Empty());
    std::vector<int> picks;
    if (skill.Defence > 0) {
        int floor = -1;
        for (const auto& [score, cell] : ranked) {
            if (floor >= 0 && score < floor) break;
            const Outcome outcome =
                proofs->Prove(position.Play(cell), Opponent(position.ToMove), skill.Defence, stop);
            if (stop.Due()) return {cell, value, true};
            if (outcome == Outcome::Win) continue;
            if (floor < 0) floor = skill.Floor(score, pieces);
            picks.push_back(cell);
        }
    }
    if (picks.empty())
        for (const auto& [score, cell] : ranked)
            if (score >= skill.Floor(ranked.front().Score, pieces)) picks.push_back(cell);
    Chance chance(seed, position);
    return {picks[static_cast<std::size_t>(chance.Below(static_cast<int>(picks.size())))], value};
}

Choice Engine::BestMove(const Position& position, Level level, std::uint64_t seed,
                        const Stop& stop) {
    const std::lock_guard lock(searching);
    if (forgetting.exchange(false)) perfect.Forget();
    if (position.Empty() == 0) return {};
    const Skill skill = Skill::Of(level);
    const Threes lines = Threes::Of(position);
    if (const std::optional<Choice> settled = Settled(position, lines, skill, seed))
        return *settled;

    const Safety safety = SafeMoves(position, lines, skill, stop);
    if (safety.StoppedAt >= 0) return {safety.StoppedAt, Outcome::Unknown, true};
    const Outcome value = safety.Safe == 0 && safety.AllLost ? Outcome::Loss : Outcome::Unknown;
    const CellMask choices = safety.Safe != 0 ? safety.Safe : safety.Moves;
    if (!Several(choices)) return {First(choices), value};
    if (skill.KeepsProofs) return perfect.Choose(position, choices, skill, value, seed, stop);

    if (skill.Proves()) {
        // Started afresh for each move, so that the seed replays.
        if (!proofs) proofs = std::make_unique<ProofSearch>(PlayTableBytes, PlayLimits);
        proofs->Forget();
    }
    if (skill.Proof > 0) {
        const Outcome outcome = proofs->Prove(position, position.ToMove, skill.Proof, stop);
        if (outcome == Outcome::Win)
            if (const std::optional<int> move = proofs->WinningMove(position))
                return {*move, Outcome::Win};
        if (stop.Due()) return {First(choices), value, true};
    }
    return Choose(position, choices, skill, value, seed, stop);
}

} // namespace engine
