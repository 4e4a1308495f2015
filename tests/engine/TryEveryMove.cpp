// SPDX-License-Identifier: GPL-3.0-or-later
#include "TryEveryMove.h"

using namespace engine;

// Recurses through the empty cells until a line, a full cube or the limit; the attacker needs one
// winning move, the defender one that escapes.
bool WinsWithin(const Position& position, Player attacker, int moves) {
    const bool attacking = position.ToMove == attacker;
    if (moves == 0 || position.Empty() == 0) return false;
    for (CellMask empty = position.Empty(); empty != 0; empty &= empty - 1) {
        const int cell = First(empty);
        const Position next = position.Play(cell);
        // Play passes the turn, so next.Waiting() is whoever just moved; only the attacker's moves
        // use up the limit.
        const bool wins = CompletesLine(next.Waiting(), next.Mover(), cell)
                              ? attacking
                              : WinsWithin(next, attacker, moves - (attacking ? 1 : 0));
        if (wins == attacking) return attacking;
    }
    return !attacking;
}
