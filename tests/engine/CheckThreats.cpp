// SPDX-License-Identifier: GPL-3.0-or-later
#include "CheckThreats.h"

#include "cube/Lines.h"

#include <array>
#include <bit>

namespace check {

namespace {

// The table's lines as sets of cells.
const std::array<Cells, 76> LineCells = [] {
    std::array<Cells, 76> cells{};
    for (std::size_t i = 0; i < Lines.size(); ++i)
        for (int cell : Lines[i].Cells) cells[i] |= Cells{1} << cell;
    return cells;
}();

// For each cell, the lines through it.
struct Through {
    int Count = 0;
    std::array<Cells, 7> Lines{};
};
const std::array<Through, 64> LinesThrough = [] {
    std::array<Through, 64> through{};
    for (Cells line : LineCells)
        for (Cells left = line; left != 0; left &= left - 1) {
            Through& cell = through[std::countr_zero(left)];
            cell.Lines[cell.Count++] = line;
        }
    return through;
}();

// The number of cells, by adding bits in ever wider fields: no branch and no call.
int Count(Cells cells) {
    cells -= cells >> 1 & 0x5555555555555555u;
    cells = (cells & 0x3333333333333333u) + (cells >> 2 & 0x3333333333333333u);
    cells = (cells + (cells >> 4)) & 0x0F0F0F0F0F0F0F0Fu;
    return static_cast<int>(cells * 0x0101010101010101u >> 56);
}

// The completing cells that a move of `own` adds, when `own` had none before: only the lines
// through the move can hold three of its pieces now.
Cells CompletionsAfter(Cells own, Cells other, int move) {
    Cells gaps = 0;
    const Through& through = LinesThrough[move];
    for (int i = 0; i < through.Count; ++i) {
        const Cells line = through.Lines[i];
        if ((line & other) == 0 && Count(line & own) == 3) gaps |= line & ~own;
    }
    return gaps;
}

// What the lines hold: the empty cells of the lines with three of `own` and none of `other`,
// those of the lines with two of `own` and none of `other`, and those of the lines with
// three of `other` and none of `own`.
struct Gaps {
    Cells OwnThrees = 0, OwnTwos = 0, OtherThrees = 0;
};

Gaps GapsOf(Cells own, Cells other) {
    Gaps gaps;
    for (Cells line : LineCells) {
        if ((line & other) == 0) {
            const int mine = Count(line & own);
            if (mine == 3) gaps.OwnThrees |= line & ~own;
            if (mine == 2) gaps.OwnTwos |= line & ~own;
        } else if ((line & own) == 0 && Count(line & other) == 3) {
            gaps.OtherThrees |= line & ~other;
        }
    }
    return gaps;
}

} // namespace

Cells Completions(Cells own, Cells other) {
    Cells gaps = 0;
    for (Cells line : LineCells)
        if ((line & other) == 0 && Count(line & own) == 3) gaps |= line & ~own;
    return gaps;
}

ThreatCheck::ThreatCheck() : settled(1 << 15) {}

ThreatCheck::Settled& ThreatCheck::SlotOf(Cells attacker, Cells defender) {
    Cells mixed = attacker * 0xD6E8FEB86659FD93u + defender;
    mixed ^= mixed >> 32;
    mixed *= 0xD6E8FEB86659FD93u;
    return settled[(mixed >> 40) & (settled.size() - 1)];
}

std::optional<ThreatLine> ThreatCheck::Win(Cells attacker, Cells defender) {
    // A position is settled only once its attacker has no three: a settled one needs no count.
    if (const Settled& known = SlotOf(attacker, defender);
        known.Attacker == attacker && known.Defender == defender) {
        if (known.Line.Plies == 0) return std::nullopt;
        return known.Line;
    }
    const Gaps gaps = GapsOf(attacker, defender);
    if (gaps.OwnThrees != 0) return ThreatLine{std::countr_zero(gaps.OwnThrees), 1};
    const Cells against = gaps.OtherThrees;
    std::optional<ThreatLine> win;
    if (Count(against) <= 1) {
        const Cells tries = against != 0 ? against : gaps.OwnTwos;
        for (Cells left = tries; left != 0 && !win; left &= left - 1) {
            const int move = std::countr_zero(left);
            const Cells after = attacker | Cells{1} << move;
            const Cells threats = CompletionsAfter(after, defender, move);
            if (threats == 0) continue;
            if (Count(threats) > 1) {
                win = ThreatLine{move, 3};
            } else if (const std::optional<ThreatLine> rest = Win(after, defender | threats)) {
                win = ThreatLine{move, 2 + rest->Plies};
            }
        }
    }
    SlotOf(attacker, defender) = {attacker, defender, win.value_or(ThreatLine{-1, 0})};
    return win;
}

std::optional<ThreatLine> ThreatWin(Cells attacker, Cells defender) {
    return ThreatCheck().Win(attacker, defender);
}

} // namespace check
