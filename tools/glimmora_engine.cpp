// SPDX-License-Identifier: GPL-3.0-or-later
// glimmora-engine: the computer opponent from the command line, for tournaments and for
// checking the engine from outside.
//
//   glimmora-engine [--value]        reads positions from standard input, one a line
//   glimmora-engine --analyse        reads positions, prints what every move is worth
//   glimmora-engine --levels         prints the levels' names, weakest first
//   glimmora-engine --record FILE    prints each position of a game record, from its start
//   glimmora-engine --analyse --record FILE
//                                    prints each position of a game record with what every
//                                    move is worth
//   glimmora-engine --help           prints how it is used
//
// A line is the 64 cells in the saved game's digits (0 empty, 1 player 1, 2 player 2, 3 to 9
// taken by neither, as a loaded game may hold them; the player to move follows from the
// counts), a space, a level's name, a space, and a seed. For each line the chosen cell (0 to
// 63) is printed, with --value followed by what the engine proved for the player to move:
// win, loss or unknown, and for a win the most moves it takes ("(wins in at most 5)"). With
// --analyse a line is the 64 cells alone, and the answer one line for each empty cell, in
// cell order: the cell and what the move there is worth to the player to move (win, loss,
// draw or unknown within the Perfect level's budgets, with the most moves of a win), then an
// empty line. A line that is not such a position gets one error line on standard error, and
// the next line is read. An opening book that is found but cannot be used gets one error
// line when a move first needs it, and the engine plays on without it.
//
// --record prints one line for each position of the record's game, its start first: the 64
// cells in the digits above, a space, and the turn digit as a saved game holds it (even:
// player 1 to move). A record that cannot be read gets one error line naming the file, the
// line and why, and nothing else. With --analyse too, each position's line is followed by what
// every move is worth there, as --analyse answers a position (none where the game is over),
// and an empty line.
#include "engine/Engine.h"
#include "files/PosixFile.h"
#include "storage/RecordError.h"
#include "storage/RecordReader.h"
#include "storage/Replay.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

using namespace engine;

namespace {

// Longer lines are cut there and refused.
constexpr std::size_t LongestLine = 1024;

struct Question {
    engine::Position Position;
    engine::Level Level;
    std::uint64_t Seed;
};

// The position of a line's cells, or why there is none.
std::optional<Position> ParseCells(std::string_view cells, std::string& why) {
    if (cells.size() != CellCount) {
        why = "expected 64 cells, found " + std::to_string(cells.size());
        return std::nullopt;
    }
    CellStates states{};
    int counts[2] = {0, 0};
    for (int cell = 0; cell < CellCount; ++cell) {
        const char digit = cells[cell];
        if (digit < '0' || digit > '9') {
            why = "cell " + std::to_string(cell) + " is not a digit";
            return std::nullopt;
        }
        // As the saved game holds it: 2 is player 2's, the other digits their own value.
        states[cell] = digit == '2' ? -1 : digit - '0';
        if (digit == '1' || digit == '2') ++counts[digit - '1'];
    }
    if (counts[0] != counts[1] && counts[0] != counts[1] + 1) {
        why = "impossible counts: " + std::to_string(counts[0]) + " pieces of player 1 and " +
              std::to_string(counts[1]) + " of player 2";
        return std::nullopt;
    }
    const Position position =
        FromCellStates(states, counts[0] == counts[1] ? Player::First : Player::Second);
    if (const std::optional<Player> winner = Winner(position)) {
        why = "the game is over: player " + std::to_string(static_cast<int>(*winner) + 1) +
              " has a line";
        return std::nullopt;
    }
    if (position.Empty() == 0) {
        why = "the board is full";
        return std::nullopt;
    }
    return position;
}

// The question of a line, or why there is none.
std::optional<Question> Parse(std::string_view line, std::string& why) {
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
        const std::size_t space = line.find(' ', start);
        fields.push_back(line.substr(start, space - start));
        if (space == std::string_view::npos) break;
        start = space + 1;
    }
    if (fields.size() != 3) {
        why = "expected the 64 cells, a level and a seed, separated by single spaces";
        return std::nullopt;
    }
    const std::string_view name = fields[1], seedText = fields[2];
    Question question{};
    if (const std::optional<Position> position = ParseCells(fields[0], why))
        question.Position = *position;
    else
        return std::nullopt;
    const std::optional<Level> level = LevelNamed(name);
    if (!level) {
        why = "unknown level \"" + std::string(name) + "\"";
        return std::nullopt;
    }
    question.Level = *level;
    if (seedText.empty() || seedText.size() > 20 ||
        seedText.find_first_not_of("0123456789") != std::string_view::npos) {
        why = "the seed is not a number from 0 to 18446744073709551615";
        return std::nullopt;
    }
    std::uint64_t seed = 0;
    for (char digit : seedText) {
        const std::uint64_t next = seed * 10 + static_cast<std::uint64_t>(digit - '0');
        if (seed > (~std::uint64_t{0} - 9) / 10 && next / 10 != seed) {
            why = "the seed is not a number from 0 to 18446744073709551615";
            return std::nullopt;
        }
        seed = next;
    }
    question.Seed = seed;
    return question;
}

// Reads one line into `line`, without its end; false at the end of the input. A line longer
// than LongestLine is cut, and `cut` says so.
bool ReadLine(std::string& line, bool& cut) {
    line.clear();
    cut = false;
    int c;
    while ((c = std::getchar()) != EOF && c != '\n') {
        if (line.size() < LongestLine)
            line += static_cast<char>(c);
        else
            cut = true;
    }
    if (c == EOF && line.empty() && !cut) return false;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
}

// The folders where the book may be: the program's own, then the installed pictures'.
std::vector<std::string> BookFolders(const char* argv0) {
    std::error_code error;
    std::filesystem::path program = std::filesystem::canonical("/proc/self/exe", error);
    if (error) program = std::filesystem::absolute(argv0, error);
    const std::filesystem::path folder = program.parent_path();
    return {folder.string(), (folder / ".." / "share" / "glimmora").string()};
}

// The book's file in the first of the folders that has anything of its name, read without
// waiting on it and no further than a book can be long.
BookFile ReadBook(const std::vector<std::string>& folders) {
    std::vector<std::string> paths;
    for (const std::string& folder : folders) paths.push_back(folder + '/' + BookFileName);
    TFoundFile found = ReadFirstPresent(paths, LargestBookFile);
    if (found.File.Error) return {found.Path, std::nullopt, found.File.Error.Reason};
    return {found.Path, std::move(found.File.Bytes), {}};
}

const char* ValueName(Outcome value) {
    return value == Outcome::Win ? "win" : value == Outcome::Loss ? "loss" : "unknown";
}

const char* WorthName(Worth worth) {
    switch (worth) {
    case Worth::Win:
        return "win";
    case Worth::Loss:
        return "loss";
    case Worth::Draw:
        return "draw";
    case Worth::Unknown:
        break;
    }
    return "unknown";
}

// The most moves of a win, where it is known.
std::string Bound(int moves) {
    return moves > 0 ? " (wins in at most " + std::to_string(moves) + ")" : "";
}

constexpr const char* Usage = "usage: glimmora-engine [--value] | --analyse [--record FILE] | "
                              "--levels | --record FILE | --help\n";
constexpr const char* Help =
    "  [--value]        answers each position on standard input with a cell (and its value)\n"
    "  --analyse        answers each position, its cells alone, with what every move is worth\n"
    "  --levels         names the levels, weakest first\n"
    "  --record FILE    prints each position of a game record, from its start; with\n"
    "                   --analyse, each followed by what every move there is worth\n"
    "  --help           prints this\n";

// What every move of a position is worth, a line for each empty cell, and an empty line.
std::string Worths(Engine& engine, const Position& position) {
    std::string answer;
    for (const MoveWorth& move : engine.Analyse(position))
        answer +=
            std::to_string(move.Cell) + " " + WorthName(move.Worth) + Bound(move.Moves) + "\n";
    return answer + "\n";
}

// Says on standard error that the book cannot be used, once, when a move first needed it.
void ReportBookFault(Engine& engine) {
    if (const std::optional<BookFault> fault = engine.TakeBookFault()) {
        std::fprintf(stderr,
                     "glimmora-engine: the opening book \"%s\" %s: %s; playing on without it\n",
                     fault->Path.c_str(), fault->Damaged ? "is damaged" : "cannot be read",
                     fault->Reason.c_str());
        std::fflush(stderr);
    }
}

// Prints the positions of a record's game, with an engine each followed by what every move
// there is worth; 1 when the record cannot be read.
int PrintRecord(const std::string& path, Engine* engine) {
    GameRecord record;
    try {
        record = ReadRecord(path);
    } catch (const RecordError& error) {
        std::fprintf(stderr, "glimmora-engine: %s\n", error.what());
        return 1;
    }
    Replay replay(record.StartCells, record.StartTurn);
    for (std::size_t played = 0;; ++played) {
        std::string answer = PositionText(replay.Cells(), replay.Turn()) + "\n";
        if (engine && !replay.GoesOn()) answer += "\n";
        if (engine && replay.GoesOn()) {
            const Player toMove = replay.Turn() % 2 == 0 ? Player::First : Player::Second;
            answer += Worths(*engine, FromCellStates(replay.Cells(), toMove));
            ReportBookFault(*engine);
        }
        std::fputs(answer.c_str(), stdout);
        std::fflush(stdout);
        if (played == record.Moves.size()) return 0;
        replay.Play(record.Moves[played]);
    }
}

} // namespace

int main(int argc, char** argv) {
    bool value = false, analyse = false;
    std::optional<std::string> record;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--levels") {
            for (Level level : Levels) std::printf("%s\n", std::string(LevelName(level)).c_str());
            return 0;
        }
        if (arg == "--help") {
            std::printf("%s%s", Usage, Help);
            return 0;
        }
        if (arg == "--value") {
            value = true;
        } else if (arg == "--analyse") {
            analyse = true;
        } else if (arg == "--record" && i + 1 < argc && !record) {
            record = argv[++i];
        } else {
            std::fprintf(stderr, "%s", Usage);
            return 2;
        }
    }
    if (value && (analyse || record)) {
        std::fprintf(stderr, "%s", Usage);
        return 2;
    }
    if (record && !analyse) return PrintRecord(*record, nullptr);
    Engine engine([folders = BookFolders(argv[0])] { return ReadBook(folders); });
    if (record) return PrintRecord(*record, &engine);
    std::string line, why;
    bool cut;
    for (std::uint64_t number = 1; ReadLine(line, cut); ++number) {
        std::optional<Question> question;
        std::optional<Position> position;
        if (cut)
            why = "the line is longer than " + std::to_string(LongestLine) + " characters";
        else if (analyse)
            position = ParseCells(line, why);
        else
            question = Parse(line, why);
        if (!question && !position) {
            std::fprintf(stderr, "glimmora-engine: line %llu: %s\n",
                         static_cast<unsigned long long>(number), why.c_str());
            std::fflush(stderr);
            continue;
        }
        std::string answer;
        if (analyse) {
            answer = Worths(engine, *position);
        } else {
            const Choice choice =
                engine.BestMove(question->Position, question->Level, question->Seed);
            answer = std::to_string(choice.Cell);
            if (value) {
                answer += std::string(" ") + ValueName(choice.Value);
                if (choice.Value == Outcome::Win)
                    answer += Bound(engine.Judge(question->Position, choice.Cell).Moves);
            }
            answer += "\n";
        }
        ReportBookFault(engine);
        std::fputs(answer.c_str(), stdout);
        std::fflush(stdout);
    }
    return 0;
}
