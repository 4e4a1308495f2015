// SPDX-License-Identifier: GPL-3.0-or-later
// The search for a win by threats alone: every move of the attacker makes three of a line
// with the fourth cell empty, so the defender's reply is forced, until the attacker has two
// such threes at once or completes a line. The defender's forced replies may make threes of
// its own, which the attacker must answer in turn.
#pragma once

#include "engine/Position.h"
#include "engine/Threes.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

class ThreatSearch {
public:
    // A search that gives up a question after visiting `budget` positions, and remembers
    // the answers of about 2^memoryBits positions met within a question. With `keep`, it
    // keeps them for later questions too: faster over many related questions, but then how
    // many positions a question visits depends on the questions before.
    explicit ThreatSearch(std::uint64_t budget, int memoryBits = 14, bool keep = false);

    // The first move of a win by threats for `attacker`, who is to move, against `defender`
    // (a cell in both masks blocks its lines for both); none when there is none, or none
    // found within the budget. A move that completes a line at once counts as such a win.
    std::optional<int> WinningMove(CellMask attacker, CellMask defender);
    // The same for the player to move in a position whose threes and twos are known.
    std::optional<int> WinningMove(const Position& position, const Threes& threes);

    // Forgets what it remembers of earlier questions.
    void Forget() { question = 0; }

    // The attacker's moves, the first included, until it completes a line in the last win
    // found, when the defender takes every completing cell it must; 0 when none was found.
    int Moves() const { return moves; }

    // Positions visited by the last question, and whether it ran out of budget.
    std::uint64_t Positions() const { return positions; }
    bool Exhausted() const { return exhausted; }

private:
    struct Node;
    // Counts one more position; false once the budget is spent.
    bool Visit();
    // The attacker's moves to complete a line from the node, by threats; 0 when it cannot.
    int Search(const Node& node, bool root);

    // Positions already searched, when met again in another order: the attacker's moves to
    // win (0: it does not). Entries of earlier questions carry an older stamp, unless they are
    // kept.
    struct Known {
        CellMask Attacker = 0, Defender = 0;
        std::uint32_t Question = 0;
        std::uint8_t Moves = 0;
    };
    const Known* Recall(CellMask attacker, CellMask defender) const;
    void Remember(CellMask attacker, CellMask defender, int moves);

    std::uint64_t budget;
    // The attacker's and the defender's side in the threes of this question.
    int attacker = 0, defender = 1;
    std::uint64_t positions = 0;
    bool exhausted = false;
    int firstMove = -1, moves = 0;
    std::uint32_t question = 0;
    int memoryBits;
    bool keep;
    std::vector<Known> known;
};

} // namespace engine
