// SPDX-License-Identifier: GPL-3.0-or-later
// A position of the game as the engine sees it: the cells of each player as bit masks and
// whose move it is.
#pragma once

#include "cube/Cells.h"
#include "cube/Player.h"
#include "engine/LineMasks.h"

#include <array>
#include <optional>

namespace engine {

// The cube's one player type.
using ::Opponent;
using ::Player;

// The cells of player 1 and of player 2, and the player to move. A cell taken by neither
// player (a loaded game's digits 3 to 9) is in both masks: every line through it then holds
// a piece of each player, so it is dead for both.
struct Position {
    std::array<CellMask, 2> Cells{};
    Player ToMove = Player::First;

    CellMask Of(Player player) const { return Cells[static_cast<int>(player)]; }
    CellMask Mover() const { return Of(ToMove); }
    CellMask Waiting() const { return Of(Opponent(ToMove)); }
    CellMask Empty() const { return ~(Cells[0] | Cells[1]); }

    // The position after the player to move takes an empty cell.
    Position Play(int cell) const;

    friend bool operator==(const Position&, const Position&) = default;
};

// True when a line through the cell is all of `own`: every cell in `own`, none in `other`.
bool CompletesLine(CellMask own, CellMask other, int cell);

// The player who owns a complete line, if any.
std::optional<Player> Winner(const Position& position);

// The cells that complete a line of `own`: empty cells whose line holds three of `own` and
// nothing of `other`.
CellMask WinningCells(CellMask own, CellMask other);

// The position of the board's cell states (0 empty, 1 player 1, -1 player 2, anything else a
// cell taken by neither), with the given player to move.
Position FromCellStates(const CellStates& states, Player toMove);

// The board's cell states of a position; a cell taken by neither player becomes 3.
CellStates ToCellStates(const Position& position);

} // namespace engine
