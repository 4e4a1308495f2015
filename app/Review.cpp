// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Review.h"

Verdict VerdictOf(Prospect before, Prospect after) {
    if (before == Prospect::Unknown || after == Prospect::Unknown) return Verdict::Unknown;
    if (before == Prospect::Win)
        return after == Prospect::Win ? Verdict::KeptTheWin : Verdict::LetTheWinGo;
    return after == Prospect::Win ? Verdict::FoundTheWin : Verdict::NoWin;
}

std::vector<Verdict> Verdicts(Prospect start, const std::vector<MoveProspects>& after) {
    std::vector<Verdict> verdicts;
    Prospect before = start;
    for (const MoveProspects& move : after) {
        // A win proved after the move must have been there before it, even where the earlier
        // analysis proved nothing: Unknown before and Win after gives KeptTheWin.
        if (move.Mover == Prospect::Win) before = Prospect::Win;
        verdicts.push_back(VerdictOf(before, move.Mover));
        // The sides alternate, so the opponent's prospect is the next mover's.
        before = move.Opponent;
    }
    return verdicts;
}
