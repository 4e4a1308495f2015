// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/Replay.h"

#include "cube/Lines.h"
#include "cube/Rules.h"
#include "storage/MoveNotation.h"

#include <algorithm>
#include <stdexcept>

bool Replay::GoesOn() const {
    return FirstCompleteLine(cells) < 0 && std::count(cells.begin(), cells.end(), 0) > 0;
}

std::optional<RecordResult> Replay::Result() const {
    if (const int line = FirstCompleteLine(cells); line >= 0) {
        const int state = cells[Lines[line].Cells[0]];
        if (state == 1) return RecordResult::FirstWon;
        if (state == -1) return RecordResult::SecondWon;
        return std::nullopt;
    }
    if (std::count(cells.begin(), cells.end(), 0) == 0) return RecordResult::Drawn;
    return std::nullopt;
}

std::string Replay::Play(int cell) {
    if (!GoesOn()) return "the move " + MoveText(cell) + " comes after the end of the game";
    if (cells[cell] != 0) return "the move " + MoveText(cell) + " is on a taken cell";
    // A press steps the turn first, then claims the cell for the player the turn names.
    turn = (turn + 1) % 2;
    cells[cell] = turn == 1 ? 1 : -1;
    return {};
}

std::string PositionText(const CellStates& cells, int turn) {
    std::string text;
    for (int state : cells) text += static_cast<char>('0' + (state == -1 ? 2 : state));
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
