// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Book.h"

#include "engine/Symmetry.h"
#include "engine/Threes.h"

#include <algorithm>

namespace engine {

// A strict order over the pieces alone: the entry's move plays no part, so a search key with any
// move finds the entry that has its pieces.
bool Book::Before(const Entry& a, const Entry& b) {
    // The cells filled in only one of the two entries, and those filled in both but by different
    // players, which the union of the pieces alone would miss.
    const CellMask differ = ((a.First | a.Second) ^ (b.First | b.Second)) | (a.First ^ b.First);
    if (differ == 0) return false;
    // Up to the lowest cell where they differ the pieces are the same.
    const int cell = First(differ);
    // For cell 5, `bit - 1` covers cells 0 to 4, so `above` is cells 6 to 63.
    const CellMask bit = CellBit(cell), above = ~(bit | (bit - 1));
    const bool inA = (a.First | a.Second) & bit, inB = (b.First | b.Second) & bit;
    // A piece of each there: player 1's comes first.
    if (inA && inB) return (a.First & bit) != 0;
    // A piece of a's alone: a comes first unless b has no more pieces, so that it ends first.
    if (inA) return ((b.First | b.Second) & above) != 0;
    // The piece here is b's alone, so a comes first only if its pieces have run out: {0} comes
    // before {0, 3}, but {0, 5} comes after it.
    return ((a.First | a.Second) & above) == 0;
}

void Book::Add(const Position& position, int move) {
    if (position.Empty() == ~CellMask{0}) return AddOpening(move);
    const Images images(position);
    const int symmetry = images.SmallestSymmetry();
    const std::array<CellMask, 2> key = images.Smallest();
    // The move goes through the same symmetry as the pieces, so that it fits the canonical key;
    // `Move` takes it back with `Preimage`.
    const Entry entry{key[0], key[1], Symmetries[symmetry][move]};
    auto at = std::lower_bound(entries.begin(), entries.end(), entry, Before);
    if (at != entries.end() && !Before(entry, *at))
        *at = entry;
    else
        entries.insert(at, entry);
}

std::optional<int> Book::Move(const Position& position) const {
    if (position.ToMove != Player::First) return std::nullopt;
    if (position.Empty() == ~CellMask{0}) {
        if (openings.empty()) return std::nullopt;
        return openings.front();
    }
    if (entries.empty()) return std::nullopt;
    const Images images(position);
    const std::array<CellMask, 2> key = images.Smallest();
    const Entry wanted{key[0], key[1], 0};
    auto at = std::lower_bound(entries.begin(), entries.end(), wanted, Before);
    // `lower_bound` gives the first entry not before the wanted one, which may be a later
    // position; it is the same one only if neither comes before the other.
    if (at == entries.end() || Before(wanted, *at)) return std::nullopt;
    return Preimage(images.SmallestSymmetry(), at->Move);
}

void Book::AddOpening(int cell) {
    // A lone piece in canonical form stands on the lowest cell of its class, so symmetric openings
    // give one number and are kept once.
    const int lowest = First(Canonical(Position{}.Play(cell)).Cells[0]);
    const auto at = std::lower_bound(openings.begin(), openings.end(), lowest);
    if (at == openings.end() || *at != lowest) openings.insert(at, lowest);
}

CellMask Book::OpeningCells() const {
    CellMask cells = 0;
    for (int opening : openings)
        for (const Permutation& symmetry : Symmetries) cells |= CellBit(symmetry[opening]);
    return cells;
}

void Book::Merge(const Book& other) {
    // Both are in order: merged in one pass, the other's move kept where both have a position.
    std::vector<Entry> merged;
    merged.reserve(entries.size() + other.entries.size());
    auto mine = entries.cbegin(), theirs = other.entries.cbegin();
    while (mine != entries.end() || theirs != other.entries.end()) {
        if (theirs == other.entries.end() || (mine != entries.end() && Before(*mine, *theirs))) {
            merged.push_back(*mine++);
        } else {
            // Here mine is not before theirs; if theirs is not before mine either, the positions
            // are equal and mine is skipped. A repeated position would break `Bytes`, which writes
            // `count - kept - 1` as an unsigned number.
            if (mine != entries.end() && !Before(*theirs, *mine)) ++mine;
            merged.push_back(*theirs++);
        }
    }
    entries = std::move(merged);
    for (int opening : other.openings) AddOpening(opening);
    longest = std::max(longest, other.longest);
}

std::optional<int> ProvedMove(const Book& book, const Position& position, ThreatSearch& threats) {
    const Threes lines = Threes::Of(position);
    // A line completed now needs neither book nor search; of several such cells the lowest is
    // taken, so the answer stays the same for the same position.
    if (const CellMask wins = lines.Completions[static_cast<int>(position.ToMove)])
        return First(wins);
    if (const std::optional<int> move = book.Move(position)) return move;
    return threats.WinningMove(position, lines);
}

} // namespace engine
