// SPDX-License-Identifier: GPL-3.0-or-later
// A game replayed move by move through the rules, from the position it began at: how a record's
// moves are checked, and how its positions are told.
#pragma once

#include "cube/Cells.h"
#include "storage/GameRecord.h"

#include <optional>
#include <string>
#include <vector>

class Replay {
public:
    // From the cells' states and the turn digit of a saved game (its parity names the player
    // to move: even, player 1).
    Replay(const CellStates& cells, int turn) : cells(cells), turn(turn) {}

    const CellStates& Cells() const { return cells; }
    int Turn() const { return turn; }

    // No line is complete and a cell is empty: a move can still be made.
    bool GoesOn() const;
    // The result the rules give the position: the owner of its first complete line, player
    // 1 or player 2, or a full cube without a line; nothing while the game goes on.
    std::optional<RecordResult> Result() const;

    // Makes the move of the player to move on a cell, as a press claims it; or says why
    // it cannot be made, changing nothing: "the move 1a1 is on a taken cell", "the move 1a1
    // comes after the end of the game".
    std::string Play(int cell);

private:
    CellStates cells;
    int turn;
};

// A position as the engine's command line reads its cells: the 64 digits in cell order (0
// empty, 1 player 1, 2 player 2, 3 to 9 cells of neither), then a space and the turn digit.
std::string PositionText(const CellStates& cells, int turn);

// Every position of a record's game, each as PositionText writes it: its start, then the
// position after each move. The record's moves must be possible ones, as a record read or
// written is.
std::vector<std::string> RecordPositions(const GameRecord& record);
