// SPDX-License-Identifier: GPL-3.0-or-later
#include "protocol/Referee.h"

#include "cube/Rules.h"

#include <algorithm>

namespace protocol {

namespace {

// Judges a message against the situation without changing either, and returns the fault or none.
// Check lets Goodbye and Heartbeat through at once, then goes by the stage: a Start is replayed by
// CheckStart on a copy of its cells, and in play CheckInGame decides. Decided ends that replay at
// a complete line or when no cell is 0.
bool Decided(const CellStates& cells) {
    return FirstCompleteLine(cells) >= 0 ||
           std::none_of(cells.begin(), cells.end(), [](int state) { return state == 0; });
}

// The order of the tests picks the fault that is named: a move after the end is GameOver even if
// it is also out of turn.
std::optional<Fault> CheckInGame(const Situation& situation, const Message& message) {
    if (const Move* move = std::get_if<Move>(&message)) {
        if (!situation.Running) return Fault::GameOver;
        if (situation.ToMove != situation.Peer) return Fault::NotItsTurn;
        // The cell is an index here, so it must be in range already, as Decode promises.
        if (situation.Cells[static_cast<std::size_t>(move->Cell)] != 0) return Fault::CellTaken;
        return std::nullopt;
    }
    if (const Request* request = std::get_if<Request>(&message)) {
        if (situation.AskedByPeer) return Fault::AlreadyAsked;
        // A draw or undo may cross the game's end on the way: it is declined, no fault.
        if (request->What == Proposal::NewGame || !situation.Running) return std::nullopt;
        if (request->What == Proposal::Undo && !situation.PeerHasMoved) return Fault::NothingToUndo;
        return std::nullopt;
    }
    if (const Answer* answer = std::get_if<Answer>(&message)) {
        // An empty AskedByUs equals no proposal, so an answer fails both when nothing was asked
        // and when something else was.
        if (situation.AskedByUs != answer->What) return Fault::NothingAsked;
        return std::nullopt;
    }
    if (std::holds_alternative<Resign>(message) && !situation.Running) return Fault::GameOver;
    if (std::holds_alternative<Hello>(message) || std::holds_alternative<Start>(message))
        return Fault::OutOfOrder;
    return std::nullopt;
}

} // namespace

std::optional<Fault> Check(const Situation& situation, const Message& message) {
    if (std::holds_alternative<Goodbye>(message) || std::holds_alternative<Heartbeat>(message))
        return std::nullopt;
    switch (situation.Stage) {
    case Stage::Greeting:
        if (std::holds_alternative<Hello>(message)) return std::nullopt;
        return Fault::OutOfOrder;
    case Stage::Setting:
        if (const Start* start = std::get_if<Start>(&message); start && !situation.Host)
            return CheckStart(*start);
        return Fault::OutOfOrder;
    case Stage::Playing:
        break;
    }
    return CheckInGame(situation, message);
}

std::optional<Fault> CheckStart(const Start& start) {
    CellStates cells = start.Cells;
    Player mover = start.FirstToMove;
    for (int cell : start.Moves) {
        // Asked before each move, not after the last: a start whose last move wins passes, one
        // move more does not.
        if (Decided(cells)) return Fault::ImpossibleStart;
        if (cells[static_cast<std::size_t>(cell)] != 0) return Fault::ImpossibleStart;
        cells[static_cast<std::size_t>(cell)] = StateOf(mover);
        mover = Opponent(mover);
    }
    return std::nullopt;
}

} // namespace protocol
