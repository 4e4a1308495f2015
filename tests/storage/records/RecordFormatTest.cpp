// SPDX-License-Identifier: GPL-3.0-or-later
// The game record's format, from its text: what a good record holds, and the one error, with
// its line and why, that a bad one gets before anything of it is used.
#include "storage/MoveNotation.h"
#include "storage/RecordError.h"
#include "storage/RecordReader.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

using Fields = std::vector<std::pair<std::string, std::string>>;

// The usual fields, in the writer's order: the format on line 1, then "name 1" on line 2 to
// "result" on line 9.
const Fields Usual = {
    {"name 1", "\"Anna\""},
    {"name 2", "\"Ben\""},
    {"player 1", "person"},
    {"player 2", "computer strong"},
    {"colour 1", "0"},
    {"colour 2", "1"},
    {"date", "2024-05-01T14:03:27+02:00"},
    {"result", "unfinished"},
};

// A record's text: the format line, the usual fields with those named changed (to nothing:
// left out), then the lines given.
std::string Text(const Fields& changed, const std::vector<std::string>& rest = {}) {
    std::string text = "glimmora record 1\n";
    for (const auto& [key, value] : Usual) {
        std::string line = key + ": " + value;
        // The value is replaced where the field stands, so the order and the line numbers hold. A
        // key that is not in Usual changes nothing, and a key given twice takes its last value.
        for (const auto& [changedKey, changedValue] : changed)
            if (changedKey == key) line = changedValue.empty() ? "" : key + ": " + changedValue;
        if (!line.empty()) text += line + "\n";
    }
    for (const std::string& line : rest) text += line + "\n";
    return text;
}

// The cells of moves written as in a record. Each move takes three characters and one separator,
// so "1a1 2a1" is read at 0 and 4 and gives 0 and 16. Two blanks in a row would shift every later
// move, and text that is no move must not come here, since the result of MoveCell is used without
// a check.
std::vector<int> Cells(const std::string& moves) {
    std::vector<int> cells;
    for (std::size_t at = 0; at < moves.size(); at += 4)
        cells.push_back(*MoveCell(moves.substr(at, 3)));
    return cells;
}

// The record of Text({}): Anna against the computer at Strong, nothing played yet.
GameRecord UsualRecord() {
    // What is not set here, the result, the start cells, the start turn and the moves, stays as a
    // new record has it. The comparison with Text({}) therefore also checks what a record without
    // a start line or moves gives.
    GameRecord record;
    record.Sides[0] = {"Anna", std::nullopt, 0};
    record.Sides[1] = {"Ben", engine::Level::Strong, 1};
    // The last number is the offset from UTC in minutes: +02:00 is 120.
    record.Date = {2024, 5, 1, 14, 3, 27, 120};
    return record;
}

// A full cube without a line, the players' pieces alternating.
const std::string FullCube = "1222211122121212221111221121211222122112211111212112121122122122";

// The 64 moves that fill it, player 1's and player 2's in turn.
std::vector<int> FillingMoves() {
    // The cells are split by owner in ascending order and then taken in turn. The cube begins 1222
    // 2111, so player 1 has 0, 5, 6, 7 and player 2 has 1, 2, 3, 4, and the moves begin 0, 1, 5,
    // 2, 6, 3, 7, 4.
    std::vector<int> first, second, moves;
    for (int cell = 0; cell < CellCount; ++cell)
        (FullCube[cell] == '1' ? first : second).push_back(cell);
    // The loop runs over player 1's cells and takes as many of player 2's, so FullCube must hold
    // 32 of each. As the full cube has no line, no position on the way has one either, and the
    // game cannot end before the last move.
    for (std::size_t k = 0; k < first.size(); ++k) moves.insert(moves.end(), {first[k], second[k]});
    return moves;
}

// The opposite of Cells: one blank between moves and none at the ends, the spacing Cells relies
// on.
std::string MovesText(const std::vector<int>& cells) {
    std::string text;
    for (int cell : cells) text += (text.empty() ? "" : " ") + MoveText(cell);
    return text;
}

} // namespace

// The notation counts from 1 as the screen reader does: 2c1 is layer 2, row 3, column 1. It
// is written lowercase and read in either case; nothing else is a move.
TEST(MoveNotation, NamesEachCellByItsLayerRowAndColumn) {
    // A cell is 16 times the layer, plus 4 times the row, plus the column, each counted from 0. So
    // 2c1 is 16 + 8 + 0 = 24, and 4d4 is 48 + 12 + 3 = 63.
    EXPECT_EQ(MoveText(0), "1a1");
    EXPECT_EQ(MoveText(3), "1a4");
    EXPECT_EQ(MoveText(4), "1b1");
    EXPECT_EQ(MoveText(24), "2c1");
    EXPECT_EQ(MoveText(63), "4d4");
    // Every cell goes to text and back, so no two cells can share a name. The row letter is the
    // one character that has a case.
    for (int cell = 0; cell < CellCount; ++cell) {
        std::string upper = MoveText(cell);
        upper[1] = static_cast<char>(upper[1] - 'a' + 'A');
        EXPECT_EQ(MoveCell(MoveText(cell)), cell);
        EXPECT_EQ(MoveCell(upper), cell);
    }
    // Each text misses by little: a digit or letter just outside its range, "`" and "@" just
    // before "a" and "A", a length of two or four, a blank in front. The byte E1 is "a" with its
    // top bit set, which must not pass for "a"; its literal is split because the "1" after it
    // would otherwise be read as part of the hex escape.
    for (const char* text :
         {"", "1a", "1a11", "0a1", "5a1", "1e1", "1E1", "1`1", "1@1", "1a0", "1a5", "a11", " 1a1",
          "1\xE1"
          "1"})
        EXPECT_EQ(MoveCell(text), std::nullopt) << text;
}

// Each good record gives exactly what it holds.
TEST(RecordFormat, ReadsWhatAGoodRecordHolds) {
    struct Good {
        const char* what;
        std::string text;
        GameRecord record;
    };
    // Each entry pairs a text with the record built by hand from UsualRecord, changed in the same
    // places as the text. A change to one of the two needs the same change to the other.
    std::vector<Good> good;
    good.push_back({"the usual fields, nothing played", Text({}), UsualRecord()});
    {
        // Player 1 completes the first row of layer 1.
        GameRecord won = UsualRecord();
        won.Result = RecordResult::FirstWon;
        // Player 1 has the odd moves, cells 0, 1, 2 and 3, and the seventh completes the row. The
        // game ends there, so a further move would be refused.
        won.Moves = Cells("1a1 2a1 1a2 2a2 1a3 2a3 1a4");
        good.push_back(
            {"a win of player 1, the moves on lines of their own, in both cases",
             Text({{"result", "won by player 1"}}, {"", "1a1 2a1", "1A2 2a2 1a3", "2A3 1a4"}),
             won});
    }
    {
        GameRecord won = UsualRecord();
        won.Result = RecordResult::SecondWon;
        // Player 1's fourth move goes to 3d4 and not to 1a4, which would win first. Player 2's
        // fourth, the eighth move, then completes the first row of layer 2.
        won.Moves = Cells("1a1 2a1 1a2 2a2 1a3 2a3 3d4 2a4");
        good.push_back(
            {"a win of player 2, blanks and tabs around",
             Text({{"result", "won by player 2"}}, {" \t1a1  2a1\t1a2 2a2 1a3 2a3 3d4 2a4  "}),
             won});
    }
    {
        GameRecord drawn = UsualRecord();
        drawn.Result = RecordResult::Drawn;
        // The record and its text come from the same list, so they cannot differ. The last of the
        // 64 moves fills the cube, which makes "drawn" the one result that agrees with them.
        drawn.Moves = FillingMoves();
        good.push_back({"a full cube without a line",
                        Text({{"result", "drawn"}}, {MovesText(drawn.Moves)}), drawn});
    }
    // A game the rules have not ended may have stopped for any reason.
    const std::pair<const char*, RecordResult> stopped[] = {
        {"resigned by player 1", RecordResult::FirstResigned},
        {"resigned by player 2", RecordResult::SecondResigned},
        {"draw agreed", RecordResult::DrawAgreed},
        {"connection lost", RecordResult::ConnectionLost},
    };
    // The two moves make no line and leave the cube open, which all four of these results need.
    // After a win or a full cube they would contradict the moves.
    for (const auto& [name, result] : stopped) {
        GameRecord record = UsualRecord();
        record.Result = result;
        record.Moves = Cells("2b2 3c3");
        good.push_back({name, Text({{"result", name}}, {"2b2 3c3"}), record});
    }
    {
        // A loaded game: cells of neither player, and a turn digit whose parity gives the move
        // to player 2. Player 2 claims cell 5 (1b2), player 1 cell 63 (4d4).
        GameRecord loaded = UsualRecord();
        // The digit 1 is kept as 1 and the digit 2 as -1, while 3 and 9 stay as they are. The text
        // has 4 + 58 + 2 = 64 digits, so the 9 falls on cell 62 and cell 63 is free for 4d4.
        loaded.StartCells[0] = 1;
        loaded.StartCells[1] = -1;
        loaded.StartCells[2] = 3;
        loaded.StartCells[62] = 9;
        loaded.StartTurn = 7;
        loaded.Moves = Cells("1b2 4d4");
        good.push_back({"a start that is not the empty cube",
                        Text({}, {"start: 1230" + std::string(58, '0') + "90 7", "1b2 4d4"}),
                        loaded});
    }
    {
        // Four cells of neither player in a line complete no line: the game goes on from them.
        GameRecord open = UsualRecord();
        // The first row holds four equal values, so a search for a line that compared the cells
        // with each other, and not with a player's piece, would end the game before 4d4.
        for (int cell : {0, 1, 2, 3}) open.StartCells[cell] = 5;
        open.Moves = Cells("4d4");
        good.push_back({"a start at a line of cells of neither player",
                        Text({}, {"start: 5555" + std::string(60, '0') + " 0", "4d4"}), open});
    }
    {
        GameRecord names = UsualRecord();
        names.Sides[0].Name = "";
        // Eight characters but twelve bytes, since each of the four accented letters takes two:
        // the limit counts characters. The quotes inside are not escaped, so the name runs to the
        // last quote of the line.
        names.Sides[1].Name = "Ő \"Ű\" ÁÉ";
        good.push_back({"an empty name, and one of eight characters with quotes and blanks",
                        Text({{"name 1", "\"\""}, {"name 2", "\"Ő \"Ű\" ÁÉ\""}}), names});
    }
    {
        GameRecord people = UsualRecord();
        // The text has two blanks between "computer" and its strength, which read as one.
        people.Sides[0] = {"Anna", engine::Level::Beginner, 9};
        people.Sides[1] = {"Ben", std::nullopt, 9};
        good.push_back({"the computer for player 1, a person for player 2, equal colours",
                        Text({{"player 1", "computer  beginner"},
                              {"player 2", "person"},
                              {"colour 1", "9"},
                              {"colour 2", "9"}}),
                        people});
    }
    {
        GameRecord west = UsualRecord();
        // The sign holds for the hours and the minutes of the offset alike: -09:30 is -570, not
        // -510. The year 2000 has a 29 February because it divides by 400.
        west.Date = {2000, 2, 29, 23, 59, 59, -(9 * 60 + 30)};
        good.push_back(
            {"a leap day behind UTC", Text({{"date", "2000-02-29T23:59:59-09:30"}}), west});
        GameRecord utc = UsualRecord();
        utc.Date = {1999, 12, 31, 0, 0, 0, 0};
        good.push_back({"a date in UTC", Text({{"date", "1999-12-31T00:00:00Z"}}), utc});
    }
    // Also covers a colon with no blank after it or with one before it, a comment that is
    // indented, blanks after a closing quote, and a last line without a line end. None of it may
    // change the record.
    good.push_back({"comments, blank lines, line ends of CR LF, fields in another order",
                    "glimmora record 1\r\n# Saved by hand.\r\n\r\nresult: unfinished\r\n"
                    "date:2024-05-01T14:03:27+02:00\r\n  # Who played:\r\ncolour 2 : 1\r\n"
                    "colour 1: 0\r\nplayer 2: computer strong\r\nplayer 1: person\r\n"
                    "name 2: \"Ben\"\r\nname 1: \"Anna\"   \r\n# The end.",
                    UsualRecord()});
    for (const Good& g : good) {
        SCOPED_TRACE(g.what);
        // An unexpected refusal is caught for each record, so its message is shown under that
        // record's name and the ones after it are still tried.
        try {
            EXPECT_EQ(ParseRecord(g.text, "game.glimmora"), g.record);
        } catch (const RecordError& error) {
            ADD_FAILURE() << error.what();
        }
    }
}

// A bad record gets one error that names the file, the line and why: the first fault in the
// order of the lines, and a result that contradicts the moves once every move is in.
TEST(RecordFormat, RefusesABadRecordWithItsLineAndWhy) {
    const std::string moves = "1a1 2a1 1a2 2a2 1a3 2a3 1a4";
    const std::string start = "start: " + std::string(64, '0') + " 0";
    const struct {
        std::string text, error;
    } bad[] = {
        {"", "line 1: not a game record: the first line is not \"glimmora record 1\""},
        {"\xFF\xFE"
         "g\0l",
         "line 1: not a game record: the first line is not \"glimmora record 1\""},
        {"glimmora record\n",
         "line 1: not a game record: the first line is not \"glimmora record 1\""},
        {"# glimmora record 1\n",
         "line 1: not a game record: the first line is not \"glimmora record 1\""},
        {"glimmora record 12\nname 1: \"Anna\"",
         "line 1: this is version 12 of the game record format; this program reads version 1"},
        {"glimmora record 1234567890\n",
         "line 1: not a game record: the first line is not \"glimmora record 1\""},
        {"glimmora record 1\n", "line 1: the record has no \"name 1\" line"},
        {Text({{"date", ""}}), "line 8: the record has no \"date\" line"},
        {Text({{"colour 2", ""}}, {"", "1a1"}),
         "line 10: the moves begin before the \"colour 2\" line"},
        {Text({}, {"1a1", "name 1: \"Anna\""}),
         "line 11: the \"name 1\" line comes after the moves"},
        {Text({}, {"name 2: \"Cleo\""}), "line 10: a second \"name 2\" line"},
        {Text({}, {"Name 1: \"Cleo\""}), "line 10: unknown field \"Name 1\""},
        {Text({}, {"# \xC3\x28"}), "line 10: the line is not UTF-8 text"},
        {Text({{"name 1", "\"\xED\xA0\x80\""}}), "line 2: the line is not UTF-8 text"},
        {Text({{"name 1", "Anna"}}), "line 2: the name of player 1 is not in double quotes"},
        {Text({{"name 2", "\""}}), "line 3: the name of player 2 is not in double quotes"},
        {Text({{"name 1", "\"ÁÉÍÓÚÝŐŰÖ\""}}),
         "line 2: the name of player 1 \"ÁÉÍÓÚÝŐŰÖ\" is longer than 8 characters"},
        {Text({{"name 2", "\"An\tna\""}}),
         "line 3: the name of player 2 holds a control character"},
        {Text({{"player 1", "human"}}),
         "line 4: player 1 is neither \"person\" nor \"computer\" with its strength (beginner, "
         "good, strong or perfect)"},
        {Text({{"player 2", "computer"}}),
         "line 5: player 2 is neither \"person\" nor \"computer\" with its strength (beginner, "
         "good, strong or perfect)"},
        {Text({{"player 2", "computer Strong"}}),
         "line 5: unknown strength \"Strong\" of the computer (beginner, good, strong or perfect)"},
        {Text({{"colour 1", "10"}}), "line 6: the colour of player 1 is not a digit from 0 to 9"},
        {Text({{"colour 2", "x"}}), "line 7: the colour of player 2 is not a digit from 0 to 9"},
        {Text({{"date", "2023-02-29T10:00:00+01:00"}}),
         "line 8: the date \"2023-02-29T10:00:00+01:00\" is not a date and time of the form "
         "2024-05-01T14:03:27+02:00"},
        {Text({{"date", "2024-05-01T14:03:27"}}),
         "line 8: the date \"2024-05-01T14:03:27\" is not a date and time of the form "
         "2024-05-01T14:03:27+02:00"},
        {Text({{"date", "2024-05-01T24:00:00+02:00"}}),
         "line 8: the date \"2024-05-01T24:00:00+02:00\" is not a date and time of the form "
         "2024-05-01T14:03:27+02:00"},
        {Text({{"date", "2024-05-01 14:03:27+0200"}}),
         "line 8: the date \"2024-05-01 14:03:27+0200\" is not a date and time of the form "
         "2024-05-01T14:03:27+02:00"},
        {Text({{"result", "won"}}),
         "line 9: unknown result \"won\" (won by player 1, won by player 2, drawn, unfinished, "
         "resigned by player 1, resigned by player 2, draw agreed or connection lost)"},
        {Text({}, {"start: " + std::string(63, '0') + " 0"}),
         "line 10: the start is not the 64 cells' digits and the turn digit"},
        {Text({}, {"start: " + std::string(64, '0')}),
         "line 10: the start is not the 64 cells' digits and the turn digit"},
        {Text({}, {"start: " + std::string(64, '0') + " 10"}),
         "line 10: the start is not the 64 cells' digits and the turn digit"},
        {Text({}, {"1a1 2a1", "1a2 5a2"}),
         "line 11: \"5a2\" is not a move: a move is a layer 1 to 4, a row a to d and a column 1 "
         "to 4, such as 2c1"},
        {Text({}, {"1a1 2a1 # a comment"}),
         "line 10: \"#\" is not a move: a move is a layer 1 to 4, a row a to d and a column 1 to "
         "4, such as 2c1"},
        {Text({}, {std::string(100, 'x')}),
         "line 10: \"" + std::string(32, 'x') +
             "…\" is not a move: a move is a layer 1 to 4, a row a to d and a column 1 to 4, "
             "such as 2c1"},
        {Text({}, {"1a1 2a1", "1A1"}), "line 11: the move 1a1 is on a taken cell"},
        {Text({}, {"start: 3" + std::string(63, '0') + " 0", "1a1"}),
         "line 11: the move 1a1 is on a taken cell"},
        {Text({{"result", "won by player 1"}}, {moves, "4d4"}),
         "line 11: the move 4d4 comes after the end of the game"},
        {Text({{"result", "won by player 2"}}, {moves}),
         "line 9: the result \"won by player 2\" contradicts the moves: player 1 has four in a "
         "line"},
        {Text({{"result", "resigned by player 1"}}, {moves}),
         "line 9: the result \"resigned by player 1\" contradicts the moves: player 1 has four "
         "in a line"},
        {Text({}, {moves}),
         "line 9: the result \"unfinished\" contradicts the moves: player 1 has four in a line"},
        {Text({{"result", "won by player 1"}}, {"1a1 2a1"}),
         "line 9: the result \"won by player 1\" contradicts the moves: no player has four in a "
         "line and the cube is not full"},
        {Text({{"result", "drawn"}}, {start}),
         "line 9: the result \"drawn\" contradicts the moves: no player has four in a line and "
         "the cube is not full"},
        {Text({{"result", "draw agreed"}}, {MovesText(FillingMoves())}),
         "line 9: the result \"draw agreed\" contradicts the moves: the cube is full without a "
         "line"},
    };
    for (const auto& b : bad) {
        SCOPED_TRACE(b.text);
        try {
            ParseRecord(b.text, "games/Anna.glimmora");
            // Records a failure and goes on. It throws nothing, so the handler below runs for a
            // real refusal alone.
            ADD_FAILURE() << "read without an error";
        } catch (const RecordError& error) {
            EXPECT_EQ(error.what(), "\"games/Anna.glimmora\", " + b.error + ".");
            // The error gives the path by itself as well, without the quotes it has in the
            // message.
            EXPECT_EQ(error.File(), "games/Anna.glimmora");
        }
    }
}

// The example of the format's description is a good record of what it says: Anna's win over
// the computer at Beginner, in seven moves.
TEST(RecordFormat, ReadsTheExampleOfItsDescription) {
    // The build must define this macro as the path of the description. A file that does not open
    // ends the test at the next line, before an empty example could be parsed.
    std::ifstream description(GLIMMORA_RECORD_FORMAT);
    ASSERT_TRUE(description) << GLIMMORA_RECORD_FORMAT;
    // The first block of the description that opens with the format line.
    std::string example, line;
    bool inBlock = false;
    while (std::getline(description, line)) {
        // A fence counts when the line is exactly three backticks; one with a language after it is
        // not seen, and its closing fence would then be taken for an opening one.
        if (line == "```") {
            // This is the closing fence of the example. At the end of any other block nothing has
            // been copied yet, so the search goes on.
            if (inBlock && !example.empty()) break;
            inBlock = !inBlock;
        } else if (inBlock && (!example.empty() || line == "glimmora record 1")) {
            // Copying starts with the format line, so the example's line numbers in an error count
            // from there. If no block has that line, the text stays empty, which ParseRecord
            // refuses, and the test fails.
            example += line + "\n";
        }
    }
    const GameRecord record = ParseRecord(example, "docs/game-record.md");
    // These values repeat what the description's example says, so a change to the example has to
    // be made here too.
    EXPECT_EQ(record.Sides[0], (RecordSide{"Anna", std::nullopt, 0}));
    EXPECT_EQ(record.Sides[1], (RecordSide{"Computer", engine::Level::Beginner, 4}));
    EXPECT_EQ(record.Result, RecordResult::FirstWon);
    EXPECT_EQ(record.Moves, Cells("1a1 2b2 1a2 3c3 1a3 2a4 1a4"));
}
