// SPDX-License-Identifier: GPL-3.0-or-later
// A record written is the record read back, whatever it holds; a record that its reader would
// refuse is never written.
#include "storage/RecordError.h"
#include "storage/RecordReader.h"
#include "storage/RecordWriter.h"
#include "storage/Replay.h"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

// Names as players type them: empty, ASCII, letters of two, three and four bytes, quotes and
// blanks, eight characters of each.
const std::vector<std::string> Names = {
    "", "Anna", "Computer", "ÁRVÍZTŰR", "名前のない猫です", "😀😀😀😀😀😀😀😀", "\"quoted\"", " a b ",
};

// A game played on random empty cells from a random start: up to its end, or stopped on the
// way with a result the rules leave open.
GameRecord RandomRecord(std::mt19937_64& random) {
    const auto below = [&random](int n) { return static_cast<int>(random() % n); };
    GameRecord record;
    for (RecordSide& side : record.Sides) {
        side.Name = Names[below(static_cast<int>(Names.size()))];
        if (below(2) == 1) side.Computer = engine::Levels[below(4)];
        side.Colour = below(10);
    }
    record.Date = {1900 + below(200),
                   1 + below(12),
                   1 + below(28),
                   below(24),
                   below(60),
                   below(60),
                   (below(2) == 1 ? -1 : 1) * below(24 * 60)};
    if (below(3) == 0) {
        // A loaded game: a few cells of every digit.
        for (int k = 0; k < 12; ++k) {
            const int digit = below(10);
            record.StartCells[below(CellCount)] = digit == 2 ? -1 : digit;
        }
        record.StartTurn = below(10);
    }
    Replay replay(record.StartCells, record.StartTurn);
    const int stop = below(CellCount + 1);
    while (replay.GoesOn() && static_cast<int>(record.Moves.size()) < stop) {
        const int cell = below(CellCount);
        if (replay.Play(cell).empty()) record.Moves.push_back(cell);
    }
    const RecordResult open[] = {RecordResult::Unfinished, RecordResult::FirstResigned,
                                 RecordResult::SecondResigned, RecordResult::DrawAgreed,
                                 RecordResult::ConnectionLost};
    record.Result = replay.Result().value_or(open[below(5)]);
    return record;
}

} // namespace

// Random records of every kind read back as they were written.
TEST(RecordRoundTrip, ReadsBackWhatWasWritten) {
    std::mt19937_64 random(25);
    for (int k = 0; k < 2000; ++k) {
        const GameRecord record = RandomRecord(random);
        const std::string text = RecordText(record, "game.glimmora");
        SCOPED_TRACE(text);
        EXPECT_EQ(ParseRecord(text, "game.glimmora"), record);
    }
}

// The writer's text of a small game, line for line: the start only when the game was loaded,
// the moves after a blank line, eight a line.
TEST(RecordRoundTrip, WritesTheFieldsThenTheMoves) {
    GameRecord record;
    record.Sides[0] = {"Anna", std::nullopt, 3};
    record.Sides[1] = {"Ben", engine::Level::Perfect, 7};
    record.Date = {2024, 5, 1, 9, 3, 7, -(3 * 60 + 30)};
    record.Moves = {0, 16, 1, 17, 2, 18, 63, 19, 62};
    record.Result = RecordResult::SecondWon;
    const std::string fields = "glimmora record 1\n"
                               "name 1: \"Anna\"\n"
                               "name 2: \"Ben\"\n"
                               "player 1: person\n"
                               "player 2: computer perfect\n"
                               "colour 1: 3\n"
                               "colour 2: 7\n"
                               "date: 2024-05-01T09:03:07-03:30\n";
    // Player 2's row of layer 2 is complete after eight moves: the ninth is refused.
    try {
        RecordText(record, "game.glimmora");
        ADD_FAILURE() << "a move after the end written";
    } catch (const RecordError& error) {
        EXPECT_EQ(error.what(),
                  std::string("\"game.glimmora\", line 12: the move 4d3 comes after the end of "
                              "the game."));
    }
    record.Moves.pop_back();
    EXPECT_EQ(RecordText(record, "game.glimmora"),
              fields + "result: won by player 2\n\n1a1 2a1 1a2 2a2 1a3 2a3 4d4 2a4\n");
    record.Moves.clear();
    record.Result = RecordResult::Unfinished;
    record.StartCells[0] = 4;
    EXPECT_EQ(RecordText(record, "game.glimmora"),
              fields + "result: unfinished\nstart: 4" + std::string(63, '0') + " 0\n");
}

// What the reader would refuse is refused before anything is written, naming the line of the
// text it would have been.
TEST(RecordRoundTrip, RefusesToWriteWhatCouldNotBeReadBack) {
    const struct {
        const char* what;
        void (*spoil)(GameRecord&);
        std::string error;
    } cases[] = {
        {"a name of nine characters", [](GameRecord& r) { r.Sides[0].Name = "Annabella"; },
         "line 2: the name of player 1 \"Annabella\" is longer than 8 characters"},
        {"a name across two lines", [](GameRecord& r) { r.Sides[1].Name = "An\nna"; },
         "line 3: the name of player 2 is not in double quotes"},
        {"a colour of two digits", [](GameRecord& r) { r.Sides[1].Colour = 10; },
         "line 7: the colour of player 2 is not a digit from 0 to 9"},
        {"a date of five digits", [](GameRecord& r) { r.Date.Year = 10000; },
         "line 8: the date \"10000-01-01T00:00:00+00:00\" is not a date and time of the form "
         "2024-05-01T14:03:27+02:00"},
        {"a move on a taken cell",
         [](GameRecord& r) {
             r.Moves = {5, 5};
         },
         "line 11: the move 1b2 is on a taken cell"},
        {"a move outside the cube", [](GameRecord& r) { r.Moves = {64}; },
         "line 11: \"5a1\" is not a move: a move is a layer 1 to 4, a row a to d and a column 1 "
         "to 4, such as 2c1"},
        {"a win that the moves do not make",
         [](GameRecord& r) { r.Result = RecordResult::FirstWon; },
         "line 9: the result \"won by player 1\" contradicts the moves: no player has four in a "
         "line and the cube is not full"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameRecord record;
        c.spoil(record);
        try {
            RecordText(record, "game.glimmora");
            ADD_FAILURE() << "written";
        } catch (const RecordError& error) {
            EXPECT_EQ(error.what(), "\"game.glimmora\", " + c.error + ".");
        }
    }
}

// The positions of a game are its start and one after each move, as the engine's command
// line reads the cells, each with its turn digit.
TEST(RecordPositions, AreTheStartAndOneAfterEachMove) {
    GameRecord record;
    record.StartCells[63] = 7;
    record.StartTurn = 5;
    record.Moves = {0, 1};
    EXPECT_EQ(
        RecordPositions(record),
        (std::vector<std::string>{std::string(63, '0') + "7 5", "2" + std::string(62, '0') + "7 0",
                                  "21" + std::string(61, '0') + "7 1"}));
    record.Moves = {63};
    EXPECT_THROW(RecordPositions(record), std::invalid_argument);
}
