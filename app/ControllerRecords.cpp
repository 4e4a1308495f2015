// SPDX-License-Identifier: GPL-3.0-or-later
// The controller's game as a record, and a record's game taken up where it stopped.
#include "app/Controller.h"
#include "storage/Replay.h"

#include <algorithm>
#include <stdexcept>

GameRecord Controller::Record(const RecordDate& date) const {
    GameRecord record;
    for (Player player : Players) {
        RecordSide& side = record.Sides[IndexOf(player)];
        side.Name = game.Name(player);
        side.Colour = game.Colour(player);
        if (seats[IndexOf(player)] != Seat::Computer) continue;
        const std::string level = Levels().at(static_cast<std::size_t>(strength));
        side.Computer = engine::LevelNamed(level);
        if (!side.Computer)
            throw std::logic_error("The computer's level \"" + level +
                                   "\" has no name in a game record.");
    }
    record.Date = date;
    record.StartCells = history.StartCells();
    record.StartTurn = history.StartTurn();
    record.Moves = history.Moves();
    Replay replay(record.StartCells, record.StartTurn);
    for (int cell : record.Moves) replay.Play(cell);
    record.Result = replay.Result().value_or(ending.value_or(RecordResult::Unfinished));
    return record;
}

// The record's start is put on the board as Load puts a saved game, with the record's names
// in the boxes, and its moves are played on it through the press path.
void Controller::Open(const GameRecord& record) {
    LeaveRemote();
    if (InSettings(screen.Shown)) LeaveSettings();
    seats = {Seat::Person, Seat::Person};
    const std::vector<std::string> levels = Levels();
    for (Player player : Players) {
        const RecordSide& side = record.Sides[IndexOf(player)];
        view.SetNameBoxText(player, side.Name);
        if (!side.Computer) continue;
        seats = {Seat::Person, Seat::Person};
        seats[IndexOf(player)] = Seat::Computer;
        const auto found =
            std::find(levels.begin(), levels.end(), engine::LevelName(*side.Computer));
        if (found != levels.end()) strength = static_cast<int>(found - levels.begin());
    }
    SavedGame start;
    start.Colours = {record.Sides[0].Colour, record.Sides[1].Colour};
    start.Turn = record.StartTurn;
    start.Cells.assign(record.StartCells.begin(), record.StartCells.end());
    PlacePosition(start);
    Changes changes;
    for (int cell : record.Moves) changes.Add(MoveTo(cell));
    ShowPress(changes);
    Forget();
    AfterCommand();
}
