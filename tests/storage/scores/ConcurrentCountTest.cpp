// SPDX-License-Identifier: GPL-3.0-or-later
// Programs that share the player's data folder count games in the scores' file at the same
// moment, many times: each count reads, counts and writes under one hold of the folder's
// lock, so that no count of one is lost under the write of another.
#include "ChildProcess.h"
#include "TemporaryFolder.h"
#include "storage/ScoresFile.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int Programs = 3;
constexpr int Games = 150;

// The game program p counts: Anna against Bob, whom the first program sees win, the second
// lose and the third draw; and a game of p's own against the computer.
std::vector<FinishedGame> GamesOf(int p) {
    const ScoreSide anna{false, "Anna"}, bob{false, "Bob"};
    const std::optional<Player> winners[] = {Player::First, Player::Second, std::nullopt};
    return {{{anna, bob}, winners[p]},
            {{ScoreSide{false, "P" + std::to_string(p)}, ScoreSide{true, "good"}}, Player::First}};
}

bool Busy(const TFileError& error) {
    return error.Reason.find("under way") != std::string::npos;
}

// What each program counted: the games whose count went through, and those that found the
// folder busy for longer than a count waits (and so counted nothing).
struct Counted {
    int Games = 0;
    int Busy = 0;
};

// The file's text of the entries in the order of their keys, which shows a difference of two
// tables in a failure's words.
std::string TextInOrder(std::vector<Score> entries) {
    std::sort(entries.begin(), entries.end(),
              [](const Score& a, const Score& b) { return a.Key < b.Key; });
    ScoreTable table;
    for (Score& score : entries) table.Append(std::move(score));
    return TextOf(table);
}

} // namespace

// Three programs each count 150 pairs of games as fast as they can. No count fails but by
// finding the folder busy; the file ends with every game whose count went through, each
// entry's figures the sum of every program's.
TEST(ScoresCountedTogether, KeepEveryCountOfEveryProgram) {
    const TemporaryFolder temporary;
    const std::string folder = temporary.Path() + "/data";
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    std::vector<std::unique_ptr<ChildProcess>> programs;
    for (int p = 0; p < Programs; ++p)
        programs.push_back(std::make_unique<ChildProcess>([&folder, &ready, p] {
            ::close(ready[1]);
            char go;
            if (::read(ready[0], &go, 1) != 0) return std::string("no start");
            Counted counted;
            for (int k = 0; k < Games; ++k) {
                const ScoresUpdate update = UpdateScores(folder, [p](ScoreTable& table) {
                    for (const FinishedGame& game : GamesOf(p))
                        if (!table.Count(game)) return false;
                    return true;
                });
                if (update.Read.Error && Busy(update.Read.Error)) {
                    ++counted.Busy;
                    continue;
                }
                if (update.Read.Error || update.Read.Read.Fault || update.Written)
                    return "count " + std::to_string(k) + " failed: " + update.Read.Error.Reason +
                           update.Written.Reason;
                ++counted.Games;
            }
            return std::to_string(counted.Games) + " " + std::to_string(counted.Busy);
        }));
    ::close(ready[0]);
    ::close(ready[1]);

    std::vector<int> games;
    int busy = 0;
    for (const auto& program : programs) {
        const ChildEnd end = program->Wait();
        ASSERT_EQ(end.Signal, 0);
        Counted counted;
        ASSERT_EQ(std::sscanf(end.Report.c_str(), "%d %d", &counted.Games, &counted.Busy), 2)
            << end.Report;
        EXPECT_GT(counted.Games, 0) << "no count got the folder";
        games.push_back(counted.Games);
        busy += counted.Busy;
    }

    const ScoresRead read = ReadScores(folder);
    ASSERT_FALSE(read.Error) << read.Error.Reason;
    ASSERT_EQ(read.Read.Fault, std::nullopt);
    std::vector<Score> expected = {{{"Anna", "Bob", false}, games[0], games[1], games[2]}};
    for (int p = 0; p < Programs; ++p)
        expected.push_back({{"P" + std::to_string(p), "good", true}, games[p], 0, 0});
    EXPECT_EQ(TextInOrder(read.Read.Table.Entries()), TextInOrder(expected));
    std::cout << Programs << " programs: " << games[0] + games[1] + games[2] << " counts kept, "
              << busy << " finding the folder busy\n";
}
