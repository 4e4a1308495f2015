// SPDX-License-Identifier: GPL-3.0-or-later
// A win by threats alone, as the proof check decides it: written apart from the engine's
// threat search, from the cube's table and the rules' words, recomputing every position's
// threes from scratch, so that a fault in one is not hidden by the same fault in the other.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace check {

using Cells = std::uint64_t;

// The empty cells that complete a line of `own`: lines with three of `own`, none of `other`.
Cells Completions(Cells own, Cells other);

struct ThreatLine {
    // The first move, and the moves of both players until the attacker's line is complete
    // when the defender takes each completing cell it can.
    int Move;
    int Plies;
};

// Wins by threats for `attacker`, to move against `defender`: a completed line at once, or a
// move making a three (or taking the defender's only completing cell) that leaves two
// completing cells, or one which the defender must take, after which the attacker wins by
// threats again. Remembers the positions it has settled, for later questions too.
class ThreatCheck {
public:
    ThreatCheck();
    std::optional<ThreatLine> Win(Cells attacker, Cells defender);

private:
    // A settled position; a later one with the same slot takes its place.
    struct Settled {
        Cells Attacker = 0, Defender = ~Cells{0};
        // The win found; Plies 0 for none.
        ThreatLine Line{-1, 0};
    };
    Settled& SlotOf(Cells attacker, Cells defender);
    std::vector<Settled> settled;
};

// The same question without remembering.
std::optional<ThreatLine> ThreatWin(Cells attacker, Cells defender);

} // namespace check
