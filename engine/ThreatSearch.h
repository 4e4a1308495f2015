// The search for a win by threats alone: every move of the attacker makes three of a line
// with the fourth cell empty, so the defender's reply is forced, until the attacker has two
// such threes at once or completes a line. The defender's forced replies may make threes of
// its own, which the attacker must answer in turn.
#pragma once

#include "engine/LineMasks.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

namespace engine {

class ThreatSearch {
public:
    // A search that gives up a question after visiting `budget` positions.
    explicit ThreatSearch(std::uint64_t budget);
    ~ThreatSearch();

    // The first move of a win by threats for `attacker`, who is to move, against `defender`
    // (a cell in both masks blocks its lines for both); none when there is none, or none
    // found within the budget. A move that completes a line at once counts as such a win.
    std::optional<int> WinningMove(CellMask attacker, CellMask defender);

    // Positions visited by the last question, and whether it ran out of budget.
    std::uint64_t Positions() const { return positions; }
    bool Exhausted() const { return exhausted; }

private:
    struct Node;
    // Counts one more position; false once the budget is spent.
    bool Visit();
    bool Search(const Node& node, bool root);

    // Positions of this question already known to hold no win: the same cells reached in
    // another order. Entries of earlier questions carry an older stamp.
    struct Lost {
        CellMask Attacker, Defender;
        std::uint32_t Question;
    };
    static constexpr int LostSlots = 1 << 14;
    bool KnownLost(CellMask attacker, CellMask defender) const;
    void RememberLost(CellMask attacker, CellMask defender);

    std::uint64_t budget;
    std::uint64_t positions = 0;
    bool exhausted = false;
    int firstMove = -1;
    std::uint32_t question = 0;
    std::unique_ptr<std::array<Lost, LostSlots>> lost;
};

} // namespace engine
