// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Engine.h"

#include "engine/Promise.h"
#include "engine/Threes.h"

#include <algorithm>

namespace engine {

namespace {

constexpr std::array<std::string_view, 4> Names{"beginner", "good", "strong", "perfect"};

// What a level looks at, in positions searched: its own wins by threats, the opponent's
// after each of its moves, a proof search for its own win, and for each move left a proof
// search for the opponent's win after it, to choose the move that makes that hardest.
// Beginner sees one move of the opponent's ahead, without a search.
struct Budget {
    std::uint64_t OwnThreats, TheirThreats, Proof, Defence;
};

constexpr Budget BudgetOf(Level level) {
    switch (level) {
    case Level::Beginner:
        return {0, 0, 0, 0};
    case Level::Good:
        return {400, 60, 0, 0};
    case Level::Strong:
        return {100'000, 20'000, 15'000, 200};
    case Level::Perfect:
        break;
    }
    return {BookThreatBudget, 20'000, 20'000, 2'500};
}

// The proof search while playing: a table for a few ten thousand positions, without the
// symmetric keys, which pay off only in long searches.
constexpr std::size_t PlayTableBytes = 4 << 20;
constexpr ProofLimits PlayLimits{.SymmetricUpTo = 0};

// Chance drawn from the seed and the position alone, so that a seed replays its game.
class Chance {
public:
    Chance(std::uint64_t seed, const Position& position)
        : state(seed ^ position.Cells[0] * 0x9E3779B97F4A7C15u ^
                position.Cells[1] * 0xC2B2AE3D27D4EB4Fu ^
                static_cast<std::uint64_t>(position.ToMove)) {}

    // A number from 0 to n - 1.
    int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }

private:
    std::uint64_t Next() {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15u);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        return z ^ (z >> 31);
    }

    std::uint64_t state;
};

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

} // namespace

std::string_view LevelName(Level level) {
    return Names[static_cast<int>(level)];
}

std::optional<Level> LevelNamed(std::string_view name) {
    for (Level level : Levels)
        if (LevelName(level) == name) return level;
    return std::nullopt;
}

Engine::Engine(std::vector<std::string> bookFolders) : bookFolders(std::move(bookFolders)) {}

Engine::~Engine() = default;

const Book& Engine::OpeningBook() {
    if (!bookRead) {
        bookRead = true;
        for (const std::string& folder : bookFolders)
            if ((book = Book::Read(folder + "/" + BookFileName))) break;
    }
    static const Book none;
    return book ? *book : none;
}

bool Engine::HasBook() {
    const std::lock_guard lock(searching);
    OpeningBook();
    return book.has_value();
}

Choice Engine::BestMove(const Position& position, Level level, std::uint64_t seed,
                        const Stop& stop) {
    const std::lock_guard lock(searching);
    const CellMask empty = position.Empty();
    if (empty == 0) return {};
    const int mover = static_cast<int>(position.ToMove), waiting = 1 - mover;
    const CellMask own = position.Mover(), other = position.Waiting();
    const Threes lines = Threes::Of(position);
    const Budget budget = BudgetOf(level);
    Chance chance(seed, position);
    auto halted = [&] { return stop.Flagged() || stop.Late(); };

    if (lines.Completions[mover]) return {First(lines.Completions[mover]), Outcome::Win};
    if (level == Level::Perfect && position.ToMove == Player::First) {
        if (!bookThreats) bookThreats = std::make_unique<ThreatSearch>(BookThreatBudget);
        if (const std::optional<int> move = ProvedMove(OpeningBook(), position, *bookThreats))
            return {*move, Outcome::Win};
    }
    const CellMask against = lines.Completions[waiting];
    if (Several(against)) return {First(against), Outcome::Loss};

    if (budget.OwnThreats > 0)
        if (const std::optional<int> move =
                ThreatSearch(budget.OwnThreats).WinningMove(position, lines))
            return {*move, Outcome::Win};

    // The moves that do not let the opponent win: with a three to answer, only its cell.
    // Beginner sees only the opponent's two threes at once; the others its threat search.
    const CellMask moves = against != 0 ? against : empty;
    CellMask safe = 0;
    bool allLost = true;
    ThreatSearch theirs(std::max<std::uint64_t>(budget.TheirThreats, 1));
    for (CellMask left = moves; left != 0; left &= left - 1) {
        const int cell = First(left);
        if (budget.TheirThreats > 0 ? halted() : stop.Flagged())
            return {cell, Outcome::Unknown, true};
        const Position next = position.Play(cell);
        const Threes after = lines.After(own, other, mover, cell);
        bool loses;
        if (budget.TheirThreats == 0) {
            loses = after.Completions[waiting] != 0 ||
                    (after.Completions[mover] == 0 &&
                     Forks(after, waiting, next.Mover(), next.Waiting()) != 0);
            allLost = false;
        } else {
            loses = theirs.WinningMove(next, after).has_value();
            allLost = allLost && loses;
            if (!loses && theirs.Exhausted()) allLost = false;
        }
        if (!loses) safe |= CellBit(cell);
    }
    const Outcome value = safe == 0 && allLost ? Outcome::Loss : Outcome::Unknown;

    CellMask choices = safe != 0 ? safe : moves;
    if ((budget.Proof > 0 || budget.Defence > 0) && Several(choices)) {
        // Started afresh for each move, so that the seed replays.
        if (!proofs) proofs = std::make_unique<ProofSearch>(PlayTableBytes, PlayLimits);
        proofs->Forget();
    }
    // A proof of its own win.
    if (budget.Proof > 0 && Several(choices)) {
        const Outcome outcome = proofs->Prove(position, position.ToMove, budget.Proof, stop);
        if (outcome == Outcome::Win)
            if (const std::optional<int> move = proofs->WinningMove(position))
                return {*move, Outcome::Win};
        if (halted()) return {First(choices), value, true};
    }
    // The most promising of the choices; Beginner takes any, Good one of the more promising,
    // Strong one of the more promising in the opening. Moves after which a proof of the
    // opponent's win is found are left out, while others remain.
    std::vector<std::pair<int, int>> ranked;
    for (CellMask left = choices; left != 0; left &= left - 1)
        ranked.push_back({Promise(own, other, First(left)), First(left)});
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    const bool opening = Count(~empty) < 8;
    auto floorOf = [&](int best) {
        switch (level) {
        case Level::Beginner:
            return 0;
        case Level::Good:
            return best * 7 / 10;
        case Level::Strong:
            return opening ? best * 85 / 100 : best;
        case Level::Perfect:
            break;
        }
        return best;
    };
    std::vector<int> picks;
    if (budget.Defence > 0 && ranked.size() > 1) {
        int floor = -1;
        for (const auto& [score, cell] : ranked) {
            if (floor >= 0 && score < floor) break;
            const Outcome outcome =
                proofs->Prove(position.Play(cell), Opponent(position.ToMove), budget.Defence, stop);
            if (halted()) return {cell, value, true};
            if (outcome == Outcome::Win) continue;
            if (floor < 0) floor = floorOf(score);
            picks.push_back(cell);
        }
    }
    if (picks.empty())
        for (const auto& [score, cell] : ranked)
            if (score >= floorOf(ranked.front().first)) picks.push_back(cell);
    return {picks[static_cast<std::size_t>(chance.Below(static_cast<int>(picks.size())))], value};
}

} // namespace engine
