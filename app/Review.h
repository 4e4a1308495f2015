// SPDX-License-Identifier: GPL-3.0-or-later
// What the analysis of a game found: for each move, what it did to the mover's forced win;
// for the position shown, who can force a win and the best move there.
#pragma once

#include "cube/Player.h"

#include <cstdint>
#include <optional>
#include <vector>

// Whether a player can force a win from a position, as far as the analysis proved.
enum class Prospect : std::uint8_t { Unknown, Win, NoWin };

// What a move did to the mover's forced win.
enum class Verdict : std::uint8_t { Unknown, KeptTheWin, LetTheWinGo, FoundTheWin, NoWin };

// The verdict from the mover's prospect before the move and after it: a win kept or let go,
// a win found, no win either side of the move; unknown where either is not proved.
Verdict VerdictOf(Prospect before, Prospect after);

// What was proved for both players after a move.
struct MoveProspects {
    Prospect Mover = Prospect::Unknown;
    Prospect Opponent = Prospect::Unknown;
};

// The verdicts of a game's moves, in order: `start` is the prospect of the player to move
// at the start, `after` what was proved after each move. The prospect before a move is what
// was proved for its mover after the move before, and a win wherever the move itself wins.
std::vector<Verdict> Verdicts(Prospect start, const std::vector<MoveProspects>& after);

struct Review {
    // The verdicts of the game's moves, played and taken back, in order; none when only the
    // position was analysed.
    std::vector<Verdict> Moves;
    // The player who can force a win from the position shown, as proved, and the most moves
    // of its own that takes; none when no forced win was found within the budget.
    std::optional<Player> Winner;
    int WinMoves = 0;
    // The engine's move for the player to move there; -1 when the game is over.
    int Best = -1;
};
