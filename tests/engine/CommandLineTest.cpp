// SPDX-License-Identifier: GPL-3.0-or-later
// glimmora-engine run as a tournament or a checker runs it: positions on standard input,
// cells on standard output, one clear error line for each bad line.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <sstream>
#include <string>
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

// Runs the program with these arguments and this input, in a folder of its own.
Outputs RunEngine(const std::string& arguments, const std::string& input) {
    std::random_device random;
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("glimmora-engine-test-" + std::to_string(random()) + std::to_string(random()));
    std::filesystem::create_directory(folder);
    std::ofstream(folder / "in", std::ios::binary) << input;
    const std::string command = std::string("'") + GLIMMORA_ENGINE_COMMAND + "' " + arguments +
                                " < '" + (folder / "in").string() + "' > '" +
                                (folder / "out").string() + "' 2> '" + (folder / "err").string() +
                                "'";
    const int status = std::system(command.c_str());
    Outputs run{WIFEXITED(status) ? WEXITSTATUS(status) : -1, LinesOf(folder / "out"),
                LinesOf(folder / "err")};
    std::filesystem::remove_all(folder);
    return run;
}

std::string Cells(const std::string& start) {
    return start + std::string(64 - start.size(), '0');
}

// A full cube without a line, player 1's and player 2's pieces alternating in no line.
const std::string FullCube = "1222211122121212221111221121211222122112211111212112121122122122";

} // namespace

// Good lines get one cell each, in order: the book's opening, a line completed, a three
// blocked; with --value, what the engine proved.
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
    EXPECT_EQ(run.Out[0], "0 win");
    EXPECT_EQ(run.Out[1], "3 win");
    EXPECT_EQ(run.Out[2].substr(0, 2), "3 ");
    const int cell = std::stoi(run.Out[3]);
    EXPECT_GE(cell, 1);
    EXPECT_LE(cell, 63);
    for (const std::string& line : run.Out) {
        const std::string value = line.substr(line.find(' ') + 1);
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
        {Cells("0030") + " good 1", "cell 2 is not 0, 1 or 2"},
        {Cells("x") + " good 1", "cell 0 is not 0, 1 or 2"},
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
    EXPECT_EQ(run.Out[0], "0");
}

// --levels names the levels weakest first, Perfect last; an unknown option is refused.
TEST(CommandLine, NamesTheLevelsAndRefusesUnknownOptions) {
    const Outputs levels = RunEngine("--levels", "");
    EXPECT_EQ(levels.Status, 0);
    EXPECT_EQ(levels.Out, (std::vector<std::string>{"beginner", "good", "strong", "perfect"}));
    const Outputs unknown = RunEngine("--fast", Cells("") + " good 1\n");
    EXPECT_EQ(unknown.Status, 2);
    EXPECT_TRUE(unknown.Out.empty());
    ASSERT_EQ(unknown.Err.size(), 1u);
    EXPECT_NE(unknown.Err[0].find("usage"), std::string::npos);
}
