// SPDX-License-Identifier: GPL-3.0-or-later
// The Perfect level's thinking off the book: proof searches whose tables are kept from one
// move to the next, one for each player's win, made when first needed. It proves its own win
// where it can, and otherwise leaves the opponent the hardest proof of its win.
#pragma once

#include "engine/Choice.h"
#include "engine/Position.h"
#include "engine/ProofSearch.h"
#include "engine/Skill.h"
#include "engine/Stop.h"

#include <array>
#include <memory>

namespace engine {

class PerfectPlay {
public:
    // Tables of `tableBytes` in all.
    explicit PerfectPlay(std::size_t tableBytes);

    // The move among `choices` (more than one, none of them letting the opponent win by
    // threats unless all do): a win proved within the skill's Proof positions; else, of the
    // more promising moves, the one after which the opponent's proof of its win is hardest
    // (the most positions left to prove, or refuted), each searched within Defence positions
    // while DefenceInAll last; moves proved lost are left out, and less promising ones tried,
    // while others remain; where every move is proved lost, the one whose loss takes longest.
    // `value` is what the caller proved.
    Choice Choose(const Position& position, CellMask choices, const Skill& skill, Outcome value,
                  std::uint64_t seed, const Stop& stop);

    // The search, with its kept table, for one player's win.
    ProofSearch& For(Player attacker);

    // Forgets everything proved so far: the next question is answered as by a new one.
    void Forget();

private:
    std::size_t tableBytes;
    std::array<std::unique_ptr<ProofSearch>, 2> searches;
};

} // namespace engine
