// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Position.h"

namespace engine {

// Carries the rules of the game on two bit masks: playing a cell, finding complete lines and the
// cells that complete them, and converting to and from the board's cell states. Since a cell may
// be in both masks, a line counts for a player only if the other's mask is clear along it.
Position Position::Play(int cell) const {
    Position next = *this;
    // The cell must be empty: adding one the opponent holds would put it in both masks and kill
    // its lines.
    next.Cells[static_cast<int>(ToMove)] |= CellBit(cell);
    next.ToMove = Opponent(ToMove);
    return next;
}

bool CompletesLine(CellMask own, CellMask other, int cell) {
    const CellLines& lines = LinesThrough[cell];
    for (int i = 0; i < lines.Count; ++i)
        if ((lines.Mask[i] & own) == lines.Mask[i] && (lines.Mask[i] & other) == 0) return true;
    return false;
}

// If both players own a line, the one earlier in the table decides.
std::optional<Player> Winner(const Position& position) {
    for (CellMask line : LineMasks)
        for (Player player : {Player::First, Player::Second})
            if ((line & position.Of(player)) == line && (line & position.Of(Opponent(player))) == 0)
                return player;
    return std::nullopt;
}

CellMask WinningCells(CellMask own, CellMask other) {
    const CellMask empty = ~(own | other);
    CellMask cells = 0;
    for (CellMask line : LineMasks) {
        // Past this test every filled cell of the line is in `own`, so counting the gaps is
        // enough.
        if (line & other) continue;
        const CellMask gap = line & empty;
        // Exactly one empty cell: the line holds three of its own.
        if (Single(gap)) cells |= gap;
    }
    return cells;
}

Position FromCellStates(const CellStates& states, Player toMove) {
    Position position;
    position.ToMove = toMove;
    for (int cell = 0; cell < CellCount; ++cell) {
        const int state = states[cell];
        // A state of 5 passes this test and the next, so it lands in both masks; 1 passes only
        // this one, -1 only the next.
        if (state == 1 || (state != 0 && state != -1)) position.Cells[0] |= CellBit(cell);
        if (state == -1 || (state != 0 && state != 1)) position.Cells[1] |= CellBit(cell);
    }
    return position;
}

CellStates ToCellStates(const Position& position) {
    CellStates states{};
    for (int cell = 0; cell < CellCount; ++cell) {
        const bool first = position.Cells[0] & CellBit(cell);
        const bool second = position.Cells[1] & CellBit(cell);
        // The masks don't keep the digit: a 5 read by FromCellStates comes back as 3.
        states[cell] = first && second ? 3 : first ? 1 : second ? -1 : 0;
    }
    return states;
}

} // namespace engine
