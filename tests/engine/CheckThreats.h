// A win by threats alone, as the proof check decides it: written apart from the engine's
// threat search, from the cube's table and the rules' words, recomputing every position's
// threes from scratch, so that a fault in one is not hidden by the same fault in the other.
#pragma once

#include <cstdint>
#include <optional>

namespace check {

using Cells = std::uint64_t;

// The empty cells that complete a line of `own`: lines with three of `own`, none of `other`.
Cells Completions(Cells own, Cells other);

// A first move of a win by threats for `attacker`, to move against `defender`: a completed
// line at once, or a move making a three (or taking the defender's only completing cell)
// after which, once the defender takes the attacker's only completing cell, the attacker
// wins by threats again, or which leaves two completing cells.
std::optional<int> ThreatWin(Cells attacker, Cells defender);

} // namespace check
