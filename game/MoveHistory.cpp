// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/MoveHistory.h"

// Keeps a game as a starting position and two stacks, the moves played and the moves taken back.
// Taking back shifts moves from the first to the second, whose top is the next to replay; playing
// that same cell pops it, and another cell empties the stack.
void MoveHistory::Begin(const CellStates& cells, int turn) {
    startCells = cells;
    startTurn = turn;
    moves.clear();
    undone.clear();
    ++version;
    ++games;
}

void MoveHistory::Played(int cell) {
    if (NextRedo() == cell)
        undone.pop_back();
    else
        undone.clear();
    moves.push_back(cell);
    ++version;
}

void MoveHistory::TakeBack(int count) {
    while (static_cast<int>(moves.size()) > count) {
        undone.push_back(moves.back());
        moves.pop_back();
    }
    ++version;
}

std::vector<int> MoveHistory::Line() const {
    std::vector<int> line = moves;
    // The undone stack holds the next replay last, so it is read backwards to restore playing
    // order.
    line.insert(line.end(), undone.rbegin(), undone.rend());
    return line;
}

// Each move advances the turn's parity, and the next move is player 1's when it is even.
Player MoveHistory::PlayerToMove(int count) const {
    return (startTurn + count) % 2 == 0 ? Player::First : Player::Second;
}

int MoveHistory::UndoTarget(std::optional<Player> computer) const {
    // With startTurn 0, four moves and player 2 the computer, count 3 is skipped and 2 is
    // returned.
    for (int count = static_cast<int>(moves.size()) - 1; count >= 0; --count)
        if (PlayerToMove(count) != computer) return count;
    return -1;
}

int MoveHistory::RedoCount(std::optional<Player> computer) const {
    const int played = static_cast<int>(moves.size());
    const int available = static_cast<int>(undone.size());
    for (int count = 1; count < available; ++count)
        if (PlayerToMove(played + count) != computer) return count;
    return available;
}
