// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Strategy.h"

#include <algorithm>
#include <unordered_map>

namespace engine {

namespace {

// Positions met more than once, by their cells and the player to move.
struct PositionHash {
    std::size_t operator()(const Position& position) const {
        std::uint64_t h = position.Cells[0] * 0x9E3779B97F4A7C15u;
        h ^=
            (position.Cells[1] + static_cast<std::uint64_t>(position.ToMove)) * 0xC2B2AE3D27D4EB4Fu;
        return static_cast<std::size_t>(h ^ (h >> 31));
    }
};

// The walk of the strategy: the attacker's move, every reply of the defender.
class Walk {
public:
    Walk(Strategy& strategy, Player attacker, std::size_t most)
        : strategy(strategy), attacker(attacker), most(most) {}

    // The attacker to move, in a position it wins.
    std::optional<int> Attacking(const Position& position) {
        if (WinningCells(position.Of(attacker), position.Of(Opponent(attacker))) != 0) return 1;
        if (const std::optional<int> known = strategy.Known(position)) return known;
        if (const auto known = lengths.find(position); known != lengths.end()) return known->second;
        if (++walked > most) return std::nullopt;
        const std::optional<int> move = strategy.Move(position);
        if (!move) return std::nullopt;
        const std::optional<int> rest = Defending(position.Play(*move));
        if (!rest) return std::nullopt;
        lengths.emplace(position, 1 + *rest);
        return 1 + *rest;
    }

    // The defender to move: its longest defence.
    std::optional<int> Defending(const Position& position) {
        const CellMask own = position.Of(attacker), other = position.Of(Opponent(attacker));
        const CellMask threes = WinningCells(own, other);
        if (WinningCells(other, own) != 0 || position.Empty() == 0) return std::nullopt;
        if (Several(threes)) return 1;
        // Every reply but the three's cell lets the attacker complete it at once.
        if (threes != 0) return Attacking(position.Play(First(threes)));
        int longest = 0;
        for (CellMask replies = position.Empty(); replies != 0; replies &= replies - 1) {
            const std::optional<int> length = Attacking(position.Play(First(replies)));
            if (!length) return std::nullopt;
            longest = std::max(longest, *length);
        }
        return longest;
    }

private:
    Strategy& strategy;
    Player attacker;
    std::size_t most, walked = 0;
    std::unordered_map<Position, int, PositionHash> lengths;
};

// A proof search's strategy: the moves its table knows to win, proved again where it has lost
// them.
class ProvedStrategy : public Strategy {
public:
    ProvedStrategy(ProofSearch& search, Player attacker, std::uint64_t budget)
        : search(search), attacker(attacker), budget(budget) {}

    std::optional<int> Move(const Position& position) override {
        if (const std::optional<int> move = search.WinningMove(position)) return move;
        if (search.Prove(position, attacker, budget) != Outcome::Win) return std::nullopt;
        return search.WinningMove(position);
    }

private:
    ProofSearch& search;
    Player attacker;
    std::uint64_t budget;
};

} // namespace

std::optional<int> StrategyLength(Strategy& strategy, const Position& position, Player attacker,
                                  std::size_t most) {
    Walk walk(strategy, attacker, most);
    return position.ToMove == attacker ? walk.Attacking(position) : walk.Defending(position);
}

std::optional<int> StrategyLength(ProofSearch& search, const Position& position, Player attacker,
                                  std::uint64_t budget) {
    ProvedStrategy strategy(search, attacker, budget);
    return StrategyLength(strategy, position, attacker);
}

} // namespace engine
