// SPDX-License-Identifier: GPL-3.0-or-later
// glimmora-engine run as a tournament or a checker runs it: positions on standard input,
// cells on standard output, one clear error line for each bad line.
#include "BookClaiming.h"
#include "cube/Cells.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <vector>

namespace {

struct Outputs {
    int Status;
    std::vector<std::string> Out, Err;
};

std::vector<std::string> LinesOf(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// A folder of its own for one run, removed afterwards.
class RunFolder {
public:
    RunFolder() {
        std::random_device random;
        path = std::filesystem::temp_directory_path() /
               ("glimmora-engine-test-" + std::to_string(random()) + std::to_string(random()));
        std::filesystem::create_directory(path);
    }
    ~RunFolder() { std::filesystem::remove_all(path); }
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;

    std::filesystem::path path;
};

// Runs the program with these arguments and this input, in a folder of its own. A run that
// has not ended after two minutes is ended, and its status is then timeout's 124 (a long
// wait: the sanitizer build on a loaded machine thinks many times slower).
Outputs RunEngine(const std::string& arguments, const std::string& input,
                  const std::string& program = GLIMMORA_ENGINE_COMMAND) {
    const RunFolder folder;
    const std::filesystem::path& at = folder.path;
    std::ofstream(at / "in", std::ios::binary) << input;
    const std::string command = "timeout 120 '" + program + "' " + arguments + " < '" +
                                (at / "in").string() + "' > '" + (at / "out").string() + "' 2> '" +
                                (at / "err").string() + "'";
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, LinesOf(at / "out"), LinesOf(at / "err")};
}

std::string Cells(const std::string& start) {
    return start + std::string(64 - start.size(), '0');
}

// A full cube without a line, player 1's and player 2's pieces alternating in no line.
const std::string FullCube = "1222211122121212221111221121211222122112211111212112121122122122";

} // namespace

// Good lines get one cell each, in order: the book's opening (any cell: every one is proved),
// a line completed, a three blocked; with --value, what the engine proved, and for a win the
// most moves it takes.
TEST(CommandLine, AnswersEachGoodLineWithACell) {
    const std::string input = Cells("") + " perfect 1\n" +
                              // Player 1 completes row 0 of layer 0 at cell 3.
                              Cells("1110222") + " beginner 5\n" +
                              // Player 2 must take cell 3.
                              Cells("11102200") + " good 9\r\n" + Cells("1") +
                              " strong 18446744073709551615\n";
    const Outputs run = RunEngine("--value", input);
    EXPECT_EQ(run.Status, 0);
    EXPECT_TRUE(run.Err.empty()) << run.Err.front();
    ASSERT_EQ(run.Out.size(), 4u);
    const std::size_t space = run.Out[0].find(' ');
    EXPECT_EQ(run.Out[0].substr(space, 22), " win (wins in at most ");
    EXPECT_LE(std::stoi(run.Out[0].substr(space + 22)), 32);
    EXPECT_EQ(run.Out[1], "3 win (wins in at most 1)");
    EXPECT_EQ(run.Out[2].substr(0, 2), "3 ");
    const int cell = std::stoi(run.Out[3]);
    EXPECT_GE(cell, 1);
    EXPECT_LE(cell, 63);
    for (const std::string& line : run.Out) {
        const std::size_t from = line.find(' ') + 1;
        const std::string value = line.substr(from, line.find(' ', from) - from);
        EXPECT_TRUE(value == "win" || value == "loss" || value == "unknown") << line;
    }
    // The same input gives the same answers; without --value the cells alone.
    const Outputs again = RunEngine("", input);
    ASSERT_EQ(again.Out.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(again.Out[i], run.Out[i].substr(0, run.Out[i].find(' ')));
}

// Each bad line gets one error line naming it and the reason, no cell, and the lines after
// it are still answered.
TEST(CommandLine, RefusesEachBadLineAndGoesOn) {
    struct Bad {
        std::string Line, Reason;
    };
    const std::vector<Bad> bad = {
        {std::string(63, '0') + " good 1", "expected 64 cells, found 63"},
        {std::string(65, '0') + " good 1", "expected 64 cells, found 65"},
        {Cells("00x0") + " good 1", "cell 2 is not a digit"},
        {Cells("/") + " good 1", "cell 0 is not a digit"},
        {std::string(64, '5') + " good 1", "the board is full"},
        {Cells("11") + " good 1", "impossible counts: 2 pieces of player 1 and 0 of player 2"},
        {Cells("2") + " good 1", "impossible counts: 0 pieces of player 1 and 1 of player 2"},
        {Cells("1111222") + " good 1", "the game is over: player 1 has a line"},
        {FullCube + " good 1", "the board is full"},
        {Cells("") + " master 1", "unknown level \"master\""},
        {Cells("") + " Perfect 1", "unknown level \"Perfect\""},
        {Cells("") + " good -1", "the seed is not a number"},
        {Cells("") + " good 18446744073709551616", "the seed is not a number"},
        {Cells("") + " good", "expected the 64 cells, a level and a seed"},
        {Cells("") + "  good 1", "expected the 64 cells, a level and a seed"},
        {Cells("") + " good 1 2", "expected the 64 cells, a level and a seed"},
        {"", "expected the 64 cells, a level and a seed"},
        {std::string(5000, '1'), "the line is longer than 1024 characters"},
        {std::string("\0\0\0", 3), "expected the 64 cells, a level and a seed"},
    };
    std::string input;
    for (const Bad& line : bad) input += line.Line + "\n";
    input += Cells("") + " perfect 3\n";
    const Outputs run = RunEngine("", input);
    EXPECT_EQ(run.Status, 0);
    ASSERT_EQ(run.Err.size(), bad.size());
    for (std::size_t i = 0; i < bad.size(); ++i) {
        SCOPED_TRACE(bad[i].Reason);
        const std::string prefix = "glimmora-engine: line " + std::to_string(i + 1) + ": ";
        EXPECT_EQ(run.Err[i].substr(0, prefix.size()), prefix);
        EXPECT_NE(run.Err[i].find(bad[i].Reason), std::string::npos) << run.Err[i];
    }
    ASSERT_EQ(run.Out.size(), 1u);
    const int opening = std::stoi(run.Out[0]);
    EXPECT_TRUE(opening >= 0 && opening < 64) << run.Out[0];
}

// --analyse answers each position with every empty cell in order and what the move there is
// worth, then an empty line: from the empty cube every first move wins, by the book; a
// completed line wins at once and a three left to the opponent loses.
TEST(CommandLine, AnalysesEveryMove) {
    const std::string input = Cells("") + "\n" + Cells("1110222") + "\n" + "x\n";
    const Outputs run = RunEngine("--analyse", input);
    EXPECT_EQ(run.Status, 0);
    ASSERT_EQ(run.Err.size(), 1u);
    EXPECT_EQ(run.Err[0], "glimmora-engine: line 3: expected 64 cells, found 1");
    ASSERT_EQ(run.Out.size(), 65u + 59u);
    for (int cell = 0; cell < 64; ++cell) {
        const std::string prefix = std::to_string(cell) + " win (wins in at most ";
        EXPECT_EQ(run.Out[cell].substr(0, prefix.size()), prefix);
    }
    EXPECT_EQ(run.Out[64], "");
    EXPECT_EQ(run.Out[65], "3 win (wins in at most 1)");
    // 7 blocks the opponent's three; elsewhere the opponent completes it.
    EXPECT_EQ(run.Out[67], "8 loss");
    EXPECT_EQ(run.Out.back(), "");
}

// --help lists every option; --levels names the levels weakest first, Perfect last; an
// unknown option is refused.
TEST(CommandLine, NamesTheLevelsAndRefusesUnknownOptions) {
    const Outputs help = RunEngine("--help", "");
    EXPECT_EQ(help.Status, 0);
    for (const char* option : {"--value", "--analyse", "--levels", "--help"}) {
        bool listed = false;
        for (const std::string& line : help.Out)
            listed = listed || line.find(option) != std::string::npos;
        EXPECT_TRUE(listed) << option;
    }
    const Outputs levels = RunEngine("--levels", "");
    EXPECT_EQ(levels.Status, 0);
    EXPECT_EQ(levels.Out, (std::vector<std::string>{"beginner", "good", "strong", "perfect"}));
    const Outputs unknown = RunEngine("--fast", Cells("") + " good 1\n");
    EXPECT_EQ(unknown.Status, 2);
    EXPECT_TRUE(unknown.Out.empty());
    ASSERT_EQ(unknown.Err.size(), 1u);
    EXPECT_NE(unknown.Err[0].find("usage"), std::string::npos);
}

// Digits 3 to 9 are cells taken by neither player, as a loaded game holds them: no player's
// piece counts them, no move takes them, and no line through them is anyone's.
TEST(CommandLine, TakesDigitsThreeToNineAsCellsOfNeither) {
    // Player 1 holds cells 0, 1 and 40, player 2 cells 16 to 18 of a row whose last cell is 19.
    std::string threat = Cells("");
    for (int cell : {0, 1, 40}) threat[cell] = '1';
    for (int cell : {16, 17, 18}) threat[cell] = '2';
    std::string dead = threat;
    dead[19] = '7';
    // Cells 3 to 9 everywhere but the last cell.
    std::string one = Cells("");
    for (int cell = 0; cell < CellCount - 1; ++cell) one[cell] = static_cast<char>('3' + cell % 7);
    const Outputs run = RunEngine("--value", threat + " strong 1\n" + dead + " strong 1\n" + one +
                                                 " perfect 1\n" + one + " beginner 2\n");
    EXPECT_EQ(run.Status, 0);
    EXPECT_TRUE(run.Err.empty()) << run.Err.front();
    ASSERT_EQ(run.Out.size(), 4u);
    // Player 2's three is blocked; with cell 19 taken by neither there is none to block.
    EXPECT_EQ(run.Out[0].substr(0, 3), "19 ");
    const int cell = std::stoi(run.Out[1]);
    EXPECT_NE(cell, 19);
    EXPECT_EQ(dead[cell], '0') << cell;
    EXPECT_EQ(run.Out[2].substr(0, 3), "63 ");
    EXPECT_EQ(run.Out[3].substr(0, 3), "63 ");
}

namespace {

// The program copied into a folder of its own, where it looks for its opening book.
class BesideTheBook : public ::testing::Test {
protected:
    void SetUp() override { std::filesystem::copy_file(GLIMMORA_ENGINE_COMMAND, Program()); }
    std::string Program() const { return (folder.path / "glimmora-engine").string(); }
    std::string Book() const { return (folder.path / "glimmora.book").string(); }

    RunFolder folder;
};

} // namespace

// A book beside the program that cannot be used gets one error line that names it and says
// why, when a move first needs it; the program answers every line without it, and never
// waits on a pipe.
TEST_F(BesideTheBook, ThatCannotBeUsedGetsOneErrorLineAndThePlayGoesOn) {
    const struct {
        const char* what;
        std::function<void(const std::string&)> put;
        std::string error;
    } cases[] = {
        {"a count of entries the file cannot hold",
         [](const std::string& path) {
             std::ofstream(path, std::ios::binary) << BookClaiming(0xFFFFFFFF);
         },
         "is damaged: it counts 4294967295 entries in 2 bytes"},
        {"a quarter of that count",
         [](const std::string& path) {
             std::ofstream(path, std::ios::binary) << BookClaiming(0x40000000);
         },
         "is damaged: it counts 1073741824 entries in 2 bytes"},
        {"a pipe", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); },
         "cannot be read: not a regular file"},
        {"a folder", [](const std::string& path) { std::filesystem::create_directory(path); },
         "cannot be read: Is a directory"},
    };
    // A move of Good needs no book; Perfect's first moves do.
    const std::string input = Cells("") + " good 1\n" + Cells("") + " perfect 1\n" + Cells("1") +
                              " perfect 1\n" + Cells("12") + " perfect 1\n";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(Book());
        c.put(Book());
        const Outputs run = RunEngine("", input, Program());
        EXPECT_EQ(run.Status, 0);
        EXPECT_EQ(run.Out.size(), 4u);
        EXPECT_EQ(run.Err,
                  std::vector<std::string>{"glimmora-engine: the opening book \"" + Book() + "\" " +
                                           c.error + "; playing on without it"});
    }
    // Without a book at all nothing is said.
    std::filesystem::remove_all(Book());
    const Outputs run = RunEngine("", input, Program());
    EXPECT_EQ(run.Out.size(), 4u);
    EXPECT_TRUE(run.Err.empty()) << run.Err.front();
}

// --record prints each position of a record's game from its start: the cells as the command
// line reads them, and the turn digit. A record that cannot be read, a pipe among them, gets
// one error line naming the file, the line where there is one, and why; nothing is printed.
TEST(CommandLine, PrintsEachPositionOfAGameRecord) {
    const RunFolder folder;
    const std::string game = (folder.path / "game.glimmora").string();
    const std::string header = "glimmora record 1\nname 1: \"Anna\"\nname 2: \"Ben\"\n"
                               "player 1: person\nplayer 2: computer good\ncolour 1: 0\n"
                               "colour 2: 1\ndate: 2024-05-01T14:03:27+02:00\n"
                               "result: unfinished\n";
    std::ofstream(game, std::ios::binary) << header << "1a1 2D4\n4d1\n";
    const Outputs run = RunEngine("--record '" + game + "'", "");
    EXPECT_EQ(run.Status, 0);
    EXPECT_TRUE(run.Err.empty()) << run.Err.front();
    const std::vector<std::string> positions = {
        Cells("") + " 0", Cells("1") + " 1", Cells("1" + std::string(30, '0') + "2") + " 0",
        Cells("1" + std::string(30, '0') + "2" + std::string(28, '0') + "1") + " 1"};
    EXPECT_EQ(run.Out, positions);
    // Each position's cells are what the engine takes to answer.
    std::string questions;
    for (const std::string& position : positions) questions += position.substr(0, 64) + " good 1\n";
    const Outputs answers = RunEngine("", questions);
    EXPECT_TRUE(answers.Err.empty()) << answers.Err.front();
    EXPECT_EQ(answers.Out.size(), positions.size());

    // A loaded start with cells of neither player, and a turn digit that gives player 2 the move.
    std::ofstream(game, std::ios::binary) << header << "start: " << Cells("1093") << " 3\n1a2\n";
    EXPECT_EQ(RunEngine("--record '" + game + "'", "").Out,
              (std::vector<std::string>{Cells("1093") + " 3", Cells("1293") + " 0"}));

    std::ofstream(game, std::ios::binary) << header << "1a1 2a1\n1A1\n";
    const std::string pipe = (folder.path / "pipe.glimmora").string();
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    const struct {
        std::string path, error;
    } bad[] = {
        {game, "\"" + game + "\", line 11: the move 1a1 is on a taken cell."},
        {pipe, "\"" + pipe + "\": not a regular file."},
        {folder.path / "none",
         "\"" + (folder.path / "none").string() + "\": No such file or directory."},
    };
    for (const auto& b : bad) {
        SCOPED_TRACE(b.path);
        const Outputs refused = RunEngine("--record '" + b.path + "'", "");
        EXPECT_EQ(refused.Status, 1);
        EXPECT_TRUE(refused.Out.empty());
        EXPECT_EQ(refused.Err, std::vector<std::string>{"glimmora-engine: " + b.error});
    }
}

// --help lists every use, --record among them; --record takes one file and nothing else.
TEST(CommandLine, ListsItsUsesOnlyWhenAsked) {
    const Outputs help = RunEngine("--help", "");
    EXPECT_EQ(help.Status, 0);
    EXPECT_TRUE(help.Err.empty());
    ASSERT_EQ(help.Out.size(), 6u);
    EXPECT_NE(help.Out[4].find("--record FILE"), std::string::npos) << help.Out[4];
    for (const char* arguments : {"--record", "--record a b", "--value --record a"}) {
        SCOPED_TRACE(arguments);
        const Outputs wrong = RunEngine(arguments, "");
        EXPECT_EQ(wrong.Status, 2);
        EXPECT_EQ(wrong.Err, std::vector<std::string>{help.Out[0]});
    }
}
