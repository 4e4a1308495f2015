// SPDX-License-Identifier: GPL-3.0-or-later
// The moves of one game since it began (a new game or a loaded position), and the moves
// taken back that can be replayed, for Undo and Redo.
#pragma once

#include "cube/Cells.h"
#include "cube/Player.h"

#include <optional>

#include <vector>

class MoveHistory {
public:
    // Begins a new history at the position of these cells, with this turn.
    void Begin(const CellStates& cells, int turn);

    // A move on a cell (16 x layer + position). When it is the next move taken back, that
    // one is replayed; any other move forgets all the moves taken back.
    void Played(int cell);

    // Takes back the last moves until `count` remain; they can be replayed, last first.
    void TakeBack(int count);

    // Changes with every change of the history: each new game, move and Undo.
    unsigned Version() const { return version; }
    // Changes with each new game (each Begin), and only then.
    unsigned Games() const { return games; }

    // The position the history began at.
    const CellStates& StartCells() const { return startCells; }
    int StartTurn() const { return startTurn; }
    // The moves since then, in order.
    const std::vector<int>& Moves() const { return moves; }
    // The moves since then and those taken back after them, in the order they were played.
    std::vector<int> Line() const;
    // The next move to replay; -1 when none was taken back.
    int NextRedo() const { return undone.empty() ? -1 : undone.back(); }

    // The player to move after this many moves, and now.
    Player PlayerToMove(int count) const;
    Player PlayerToMove() const { return PlayerToMove(static_cast<int>(moves.size())); }

    // How many moves stay after Undo: it goes back to the last position before this one in
    // which a person is to move, not the computer's player (if it plays). -1 when there is
    // no such position.
    int UndoTarget(std::optional<Player> computer) const;
    // How many moves Redo replays: up to the next position in which a person is to move, or
    // to the last move taken back. 0 when there is none.
    int RedoCount(std::optional<Player> computer) const;

private:
    CellStates startCells{};
    int startTurn = 0;
    std::vector<int> moves;
    std::vector<int> undone;
    unsigned version = 0;
    unsigned games = 0;
};
