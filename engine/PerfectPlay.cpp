// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/PerfectPlay.h"

#include "engine/Chance.h"
#include "engine/Promise.h"
#include "engine/Strategy.h"

#include <algorithm>
#include <vector>

namespace engine {

// Seeks a proved win for the mover first and, failing that, measures each promising move by how
// hard the opponent's search finds its own win after it. The two searches are made on demand and
// keep their tables between calls, so an earlier question can change a later answer until Forget.
// ProofNumber and Positions are read straight after the Prove they belong to.
PerfectPlay::PerfectPlay(std::size_t tableBytes) : tableBytes(tableBytes) {}

ProofSearch& PerfectPlay::For(Player attacker) {
    std::unique_ptr<ProofSearch>& search = searches[static_cast<int>(attacker)];
    // Half the bytes each, so that both searches together stay within tableBytes.
    if (!search) search = std::make_unique<ProofSearch>(tableBytes / 2, ProofLimits{});
    return *search;
}

void PerfectPlay::Forget() {
    for (std::unique_ptr<ProofSearch>& search : searches)
        if (search) search->Forget();
}

Choice PerfectPlay::Choose(const Position& position, CellMask choices, const Skill& skill,
                           Outcome value, std::uint64_t seed, const Stop& stop) {
    const Player mover = position.ToMove, opponent = Opponent(mover);
    ProofSearch& own = For(mover);
    if (own.Prove(position, mover, skill.Proof, stop) == Outcome::Win)
        if (const std::optional<int> move = own.WinningMove(position)) return {*move, Outcome::Win};
    // Tested after the proof, so that a win already found is still played when time has run out.
    if (stop.Due()) return {First(choices), value, true};

    // The more promising moves, each with a proof search of the opponent's win after it.
    const std::vector<Ranked> ranked = RankedByPromise(position, choices);
    const int floor = skill.Floor(ranked.front().Score, Count(~position.Empty()));
    ProofSearch& theirs = For(opponent);
    std::vector<int> hardest;
    std::uint32_t most = 0;
    std::uint64_t spent = 0;
    for (const Ranked& move : ranked) {
        // The floor and the total budget count only once some move has escaped a proved loss;
        // until then the loop goes on to weaker moves, whatever was spent.
        if (!hardest.empty() && (move.Score < floor || spent >= skill.DefenceInAll)) break;
        const Outcome outcome =
            theirs.Prove(position.Play(move.Cell), opponent, skill.Defence, stop);
        spent += theirs.Positions();
        if (stop.Due()) return {move.Cell, value, true};
        if (outcome == Outcome::Win) continue;
        // The largest proof number; refuted counts as infinite.
        if (theirs.ProofNumber() > most) hardest.clear();
        // Ties stay in for the draw: proof numbers 5, 9, 9, 4 leave the second and third moves.
        if (theirs.ProofNumber() >= most) {
            most = theirs.ProofNumber();
            hardest.push_back(move.Cell);
        }
    }
    if (hardest.empty()) {
        // Every move loses: the one whose win, as the opponent's proof found it, is longest.
        value = Outcome::Loss;
        // Below any length, so that even a move of unknown length, counted as 0, enters the list
        // and the draw never divides by zero.
        int longest = -1;
        for (const Ranked& move : ranked) {
            const Position next = position.Play(move.Cell);
            // Asked without the stop, so this pass runs to its budget even when the deadline falls
            // during it.
            theirs.Prove(next, opponent, skill.Defence);
            const int length = StrategyLength(theirs, next, opponent, skill.Defence).value_or(0);
            if (length > longest) hardest.clear();
            if (length >= longest) {
                longest = length;
                hardest.push_back(move.Cell);
            }
        }
    }
    Chance chance(seed, position);
    return {hardest[static_cast<std::size_t>(chance.Below(static_cast<int>(hardest.size())))],
            value};
}

} // namespace engine
