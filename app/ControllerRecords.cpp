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
    record.Result = replay.Result().value_or(RecordResult::Unfinished);
    return record;
}

void Controller::Open(const GameRecord& record) {
    // The colours as Load takes them, with every cell emptied.
    SavedGame colours;
    colours.Colours = {record.Sides[0].Colour, record.Sides[1].Colour};
    Changes changes = game.Load(colours);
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
    game.TakeNames(record.Sides[0].Name, record.Sides[1].Name);
    history.Begin(record.StartCells, record.StartTurn);
    changes.Add(ResumeAtStart());
    for (int cell : record.Moves) changes.Add(MoveTo(cell));
    // Without a press the marks are made here, while the help is on.
    if (record.Moves.empty()) changes.Add(game.Hint());
    Show(changes);
    view.PaintSidePanel();
    Forget();
    AfterCommand();
}
