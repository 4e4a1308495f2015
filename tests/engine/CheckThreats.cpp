#include "CheckThreats.h"

#include "cube/Lines.h"

#include <array>

namespace check {

namespace {

// The table's lines as sets of cells.
const std::array<Cells, 76> LineCells = [] {
    std::array<Cells, 76> cells{};
    for (std::size_t i = 0; i < Lines.size(); ++i)
        for (int cell : Lines[i].Cells) cells[i] |= Cells{1} << cell;
    return cells;
}();

int Count(Cells cells) {
    int n = 0;
    for (; cells != 0; cells &= cells - 1) ++n;
    return n;
}

// The empty cells of the lines with exactly `pieces` of `own` and none of `other`.
Cells GapsOfLinesHolding(int pieces, Cells own, Cells other) {
    Cells gaps = 0;
    for (Cells line : LineCells)
        if ((line & other) == 0 && Count(line & own) == pieces) gaps |= line & ~own;
    return gaps;
}

bool Wins(Cells attacker, Cells defender, int* firstMove) {
    if (const Cells now = Completions(attacker, defender)) {
        if (firstMove) *firstMove = __builtin_ctzll(now);
        return true;
    }
    const Cells against = Completions(defender, attacker);
    if (Count(against) > 1) return false;
    const Cells tries = against != 0 ? against : GapsOfLinesHolding(2, attacker, defender);
    for (Cells left = tries; left != 0; left &= left - 1) {
        const int move = __builtin_ctzll(left);
        const Cells after = attacker | Cells{1} << move;
        const Cells threats = Completions(after, defender);
        if (threats == 0) continue;
        if (Count(threats) > 1 || Wins(after, defender | threats, nullptr)) {
            if (firstMove) *firstMove = move;
            return true;
        }
    }
    return false;
}

} // namespace

Cells Completions(Cells own, Cells other) {
    return GapsOfLinesHolding(3, own, other);
}

std::optional<int> ThreatWin(Cells attacker, Cells defender) {
    int move = -1;
    if (Wins(attacker, defender, &move)) return move;
    return std::nullopt;
}

} // namespace check
