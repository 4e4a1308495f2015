// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/Replay.h"

#include "cube/Lines.h"
#include "cube/Player.h"
#include "cube/Rules.h"
#include "storage/MoveNotation.h"

#include <algorithm>
#include <stdexcept>

bool Replay::GoesOn() const {
    return FirstCompleteLine(cells) < 0 && std::count(cells.begin(), cells.end(), 0) > 0;
}

std::optional<RecordResult> Replay::Result() const {
    if (const int line = FirstCompleteLine(cells); line >= 0) {
        // A complete line holds one player's pieces.
        const Player winner = *OwnerOf(cells[Lines[line].Cells[0]]);
        return winner == Player::First ? RecordResult::FirstWon : RecordResult::SecondWon;
    }
    if (std::count(cells.begin(), cells.end(), 0) == 0) return RecordResult::Drawn;
    return std::nullopt;
}

std::string Replay::Play(int cell) {
    if (!GoesOn()) return "the move " + MoveText(cell) + " comes after the end of the game";
    if (cells[cell] != 0) return "the move " + MoveText(cell) + " is on a taken cell";
    // As a press: the player the turn names claims the cell, and the turn steps.
    cells[cell] = StateOf(turn % 2 == 0 ? Player::First : Player::Second);
    turn = (turn + 1) % 2;
    return {};
}

std::string PositionText(const CellStates& cells, int turn) {
    std::string text;
    // The second player's cells are written as the digit 2, as a saved game writes them.
    for (int state : cells)
        text += static_cast<char>('0' + (state == StateOf(Player::Second) ? 2 : state));
    return text + ' ' + std::to_string(turn);
}

std::vector<std::string> RecordPositions(const GameRecord& record) {
    Replay replay(record.StartCells, record.StartTurn);
    std::vector<std::string> positions{PositionText(replay.Cells(), replay.Turn())};
    for (int cell : record.Moves) {
        if (const std::string refused = replay.Play(cell); !refused.empty())
            throw std::invalid_argument(refused);
        positions.push_back(PositionText(replay.Cells(), replay.Turn()));
    }
    return positions;
}
