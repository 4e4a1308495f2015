// SPDX-License-Identifier: GPL-3.0-or-later
// A level's way of playing, apart from the searches it runs: what it looks at, in positions
// searched, and how freely it chooses among the moves that are left.
#pragma once

#include "engine/Level.h"
#include "engine/Position.h"

#include <cstdint>

namespace engine {

struct Skill {
    // The skill of a level.
    static Skill Of(Level level);

    // Whether it plays the book's proved moves as this player.
    bool PlaysTheBook(Player player) const;

    // Whether it runs a proof search, of its own win or of the opponent's.
    bool Proves() const { return Proof > 0 || Defence > 0; }

    // The least promise a move may have to be chosen, when the most promising move has
    // `best`, in a position with `pieces` pieces; Perfect's moves of this promise at least are
    // weighed by its proofs first.
    int Floor(int best, int pieces) const;

    Level Strength;
    // Positions for the threat search of its own win; for the opponent's after each of its
    // moves (none: it sees only the opponent's two threes at once, without a search); for a
    // proof search of its own win; and, for each move left, for a proof search of the
    // opponent's win after it, to choose a move that makes that hardest.
    std::uint64_t OwnThreats = 0, TheirThreats = 0, Proof = 0, Defence = 0;
    // Perfect thinks in tables kept from one move to the next, and searches the opponent's win
    // after its more promising moves, and after less promising ones while those are proved
    // lost, until DefenceInAll positions are spent. The others think afresh at each move.
    bool KeepsProofs = false;
    std::uint64_t DefenceInAll = 0;
};

} // namespace engine
