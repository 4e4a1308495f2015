// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ThreatSearch.h"

#include <algorithm>

namespace engine {

namespace {

// The slot of a position among 2^bits: the top bits of a product hash.
constexpr std::size_t Slot(CellMask attacker, CellMask defender, int bits) {
    // Both masks are mixed by odd multipliers, so swapping attacker and defender normally gives
    // another slot.
    const std::uint64_t mixed = (attacker * 0x9E3779B97F4A7C15u) ^ (defender * 0xC2B2AE3D27D4EB4Fu);
    // The shift keeps the top `bits` bits: with 14 it is by 50, and the slot lies in 0 to 16383.
    // `bits` must be at least 1, since a shift by 64 is undefined.
    return static_cast<std::size_t>((mixed ^ (mixed >> 29)) * 0xBF58476D1CE4E5B9u >> (64 - bits));
}

} // namespace

// A position with the attacker to move and no three of its own, with its threes and twos.
struct ThreatSearch::Node {
    CellMask Attacker, Defender;
    Threes Lines;
};

ThreatSearch::ThreatSearch(std::uint64_t budget, int memoryBits, bool keep)
    : budget(budget), memoryBits(memoryBits), keep(keep), known(std::size_t{1} << memoryBits) {}

const ThreatSearch::Known* ThreatSearch::Recall(CellMask attacker, CellMask defender) const {
    const Known& entry = known[Slot(attacker, defender, memoryBits)];
    // Positions that share a slot are told apart by both masks and the stamp, so a clash is a
    // miss, not a wrong answer.
    if (entry.Question == question && entry.Attacker == attacker && entry.Defender == defender)
        return &entry;
    return nullptr;
}

void ThreatSearch::Remember(CellMask attacker, CellMask defender, int moves) {
    known[Slot(attacker, defender, memoryBits)] = {attacker, defender, question,
                                                   static_cast<std::uint8_t>(moves)};
}

std::optional<int> ThreatSearch::WinningMove(CellMask attacker, CellMask defender) {
    const Position position{{attacker, defender}, Player::First};
    return WinningMove(position, Threes::Of(position));
}

// Without `keep` the stamp grows by one per question, which makes older entries miss; with it the
// stamp stays the same and they still match. At 0 (first use, after Forget, or when the count
// wraps) the table is cleared first.
std::optional<int> ThreatSearch::WinningMove(const Position& position, const Threes& threes) {
    // Stamp 0 marks a slot never used.
    if (question == 0 || (!keep && ++question == 0)) {
        std::fill(known.begin(), known.end(), Known{});
        question = 1;
    }
    positions = 0;
    exhausted = false;
    firstMove = -1;
    moves = 0;
    attacker = static_cast<int>(position.ToMove);
    defender = 1 - attacker;
    // Search needs an attacker without a three, so a win at once is answered here.
    if (const CellMask wins = threes.Completions[attacker]) {
        moves = 1;
        return First(wins);
    }
    if ((moves = Search({position.Mover(), position.Waiting(), threes}, true)) != 0)
        return firstMove;
    return std::nullopt;
}

bool ThreatSearch::Visit() {
    if (++positions <= budget) return true;
    exhausted = true;
    return false;
}

int ThreatSearch::Search(const Node& node, bool root) {
    CellMask moves = node.Lines.Completions[defender];
    // One move cannot fill two gaps. With a single gap, that cell is the sole move tried, and it
    // must make a three too.
    if (Several(moves)) return 0;
    if (moves == 0) {
        // The empty cells of the lines of two; a cell on two of them makes two threes at once.
        const CellMask empty = ~(node.Attacker | node.Defender);
        CellMask twice = 0;
        ForEachLine(node.Lines.Twos[attacker], [&](int line) {
            const CellMask cells = LineMasks[line] & empty;
            // `moves` still holds the lines before this one: with empty pairs {5, 9} and {9, 12},
            // the second line finds 9 twice.
            twice |= moves & cells;
            moves |= cells;
        });
        if (twice != 0) {
            if (!Visit()) return 0;
            if (root) firstMove = First(twice);
            return 2;
        }
    }
    for (; moves != 0; moves &= moves - 1) {
        if (!Visit()) return 0;
        const int move = First(moves);
        const Threes afterMove = node.Lines.After(node.Attacker, node.Defender, attacker, move);
        const CellMask threats = afterMove.Completions[attacker];
        if (threats == 0) continue;
        if (Several(threats)) {
            if (root) firstMove = move;
            return 2;
        }
        // The defender must take the gap, which may make threes of its own.
        if (!Visit()) return 0;
        const CellMask attackerCells = node.Attacker | CellBit(move);
        // With the gap filled the attacker has no three again, as Search expects.
        const Node next{attackerCells, node.Defender | threats,
                        afterMove.After(node.Defender, attackerCells, defender, First(threats))};
        const Known* recalled = Recall(next.Attacker, next.Defender);
        const int rest = recalled ? recalled->Moves : Search(next, false);
        // A search cut short also gives 0, which must not be remembered as "no win".
        if (exhausted) return 0;
        if (!recalled) Remember(next.Attacker, next.Defender, rest);
        if (rest != 0) {
            if (root) firstMove = move;
            // The first win found is taken, not the shortest: a threat with a rest of 2 gives 3.
            return 1 + rest;
        }
    }
    return 0;
}

} // namespace engine
