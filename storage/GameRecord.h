// SPDX-License-Identifier: GPL-3.0-or-later
// A game record: the whole of one game as a player keeps it, replays it or sends it to a
// friend: both sides, the date, where it began, every move and how it ended. Its file format is
// described in docs/game-record.md.
#pragma once

#include "cube/Cells.h"
#include "engine/Level.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// The most characters (Unicode code points) a name of a record holds, as many as the name
// boxes take.
inline constexpr int LongestRecordName = 8;

// How the game ended, as the record says it. A win or a draw is what the rules make of the
// moves; the others say why a game that the rules did not end stopped.
enum class RecordResult {
    FirstWon,
    SecondWon,
    Drawn,
    Unfinished,
    FirstResigned,
    SecondResigned,
    DrawAgreed,
    ConnectionLost,
};

// One side of the game; a record's two are in the order of the players (IndexOf).
struct RecordSide {
    // UTF-8, at most LongestRecordName characters, none of them a control character.
    std::string Name;
    // The computer's strength when the computer played this side; nothing for a person.
    std::optional<engine::Level> Computer;
    // The colour of the side's pieces, 0 to 9.
    int Colour = 0;

    friend bool operator==(const RecordSide&, const RecordSide&) = default;
};

// A moment as ISO 8601 writes it, with the offset from UTC of the clock that read it.
struct RecordDate {
    int Year = 2000, Month = 1, Day = 1;
    int Hour = 0, Minute = 0, Second = 0;
    // Minutes ahead of UTC (negative: behind it).
    int Offset = 0;

    friend bool operator==(const RecordDate&, const RecordDate&) = default;
};

struct GameRecord {
    std::array<RecordSide, 2> Sides{{{}, {{}, std::nullopt, 1}}};
    // When the game was played.
    RecordDate Date;
    RecordResult Result = RecordResult::Unfinished;
    // The position the game began from, as a saved game holds it: the cells' states (digits 3
    // to 9 are cells of neither player) and the turn digit, whose parity names the player to
    // move (even: player 1). The empty cube with the turn at 0 unless the game was loaded.
    CellStates StartCells{};
    int StartTurn = 0;
    // The cells of the moves, in the order they were made.
    std::vector<int> Moves;

    friend bool operator==(const GameRecord&, const GameRecord&) = default;
};
