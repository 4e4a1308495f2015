// SPDX-License-Identifier: GPL-3.0-or-later
// The scores' file: what the reader takes and what it refuses, with the line; every table
// written reads back as it was; the file on the real file system, read without waiting and
// replaced in one step.
#include "storage/ScoresFile.h"
#include "TemporaryFolder.h"
#include "ThePlayer.h"
#include "Watchdog.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Kind = ScoresFault::Kind;

Score Of(std::string first, std::string second, bool computer, int wins, int losses, int draws) {
    return {{std::move(first), std::move(second), computer}, wins, losses, draws};
}

ScoreTable TableOf(const std::vector<Score>& entries) {
    ScoreTable table;
    for (const Score& score : entries) table.Append(score);
    return table;
}

} // namespace

// Texts the reader takes, with the table each holds.
TEST(ScoresText, ReadsTheEntriesOfTheFormat) {
    const struct {
        const char* what;
        std::string text;
        std::vector<Score> entries;
    } cases[] = {
        {"no entry", "glimmora scores 1\n", {}},
        {"no line feed at the end", "glimmora scores 1", {}},
        {"a pair and the computer",
         "glimmora scores 1\n\"Anna\" \"Bob\" 3 1 2\n\"Anna\" computer \"perfect\" 0 4 1\n",
         {Of("Anna", "Bob", false, 3, 1, 2), Of("Anna", "perfect", true, 0, 4, 1)}},
        {"blanks, carriage returns and empty lines",
         "  glimmora scores 1 \r\n\r\n\t\"Anna\"\t \"Bob\" 0 0 7 \r\n   \n",
         {Of("Anna", "Bob", false, 0, 0, 7)}},
        {"quotes, backslashes and control characters in names",
         "glimmora scores 1\n\"\\\"A\\\\\" \"x\\x09y\\x7f\" 1 0 0\n",
         {Of("\"A\\", "x\ty\x7f", false, 1, 0, 0)}},
        {"empty names and UTF-8",
         "glimmora scores 1\n\"\" \"Őrs\" 0 1 0\n",
         {Of("", "Őrs", false, 0, 1, 0)}},
        {"the most games",
         "glimmora scores 1\n\"A\" computer \"good\" 999999999 0 0\n",
         {Of("A", "good", true, ScoreTable::MostGames, 0, 0)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ScoresText read = ReadScoresText(c.text);
        EXPECT_EQ(read.Fault, std::nullopt);
        EXPECT_EQ(read.Table.Entries(), c.entries);
    }
}

// Texts the reader refuses whole, with what is wrong and where.
TEST(ScoresText, RefusesAnythingElseNamingTheLine) {
    const std::string head = "glimmora scores 1\n\"A\" \"B\" 1 2 3\n";
    const struct {
        const char* what;
        std::string text;
        ScoresFault fault;
    } cases[] = {
        {"an empty file", "", {Kind::NotScores, 1}},
        {"another format", "glimmora record 1\n", {Kind::NotScores, 1}},
        {"no version", "glimmora scores\n", {Kind::NotScores, 1}},
        {"version 0", "glimmora scores 0\n", {Kind::NotScores, 1}},
        {"a later version", "glimmora scores 2\n\"A\" \"B\" 1 2 3 4\n", {Kind::LaterVersion, 1, 2}},
        {"an entry before the first line", "\"A\" \"B\" 1 2 3\n", {Kind::NotScores, 1}},
        {"a figure missing", head + "\"A\" \"C\" 1 2\n", {Kind::NotAnEntry, 3}},
        {"a figure too many", head + "\"A\" \"C\" 1 2 3 4\n", {Kind::NotAnEntry, 3}},
        {"a negative figure", head + "\"A\" \"C\" 1 -2 3\n", {Kind::NotAnEntry, 3}},
        {"a figure of ten digits", head + "\"A\" \"C\" 1000000000 0 0\n", {Kind::NotAnEntry, 3}},
        {"a figure glued to a name", head + "\"A\" \"C\"1 2 3\n", {Kind::NotAnEntry, 3}},
        {"a name without quotes", head + "A \"C\" 1 2 3\n", {Kind::NotAnEntry, 3}},
        {"an open quote", head + "\"A\" \"C 1 2 3\n", {Kind::NotAnEntry, 3}},
        {"a strength without quotes", head + "\"A\" computer good 1 2 3\n", {Kind::NotAnEntry, 3}},
        {"an unknown escape", head + "\"A\\n\" \"C\" 1 2 3\n", {Kind::NotAnEntry, 3}},
        {"a short hexadecimal escape", head + "\"A\\x4\" \"C\" 1 2 3\n", {Kind::NotAnEntry, 3}},
        {"a raw control character", head + "\"A\x01\" \"C\" 1 2 3\n", {Kind::NotAnEntry, 3}},
        {"a comment", head + "# mine\n", {Kind::NotAnEntry, 3}},
        {"an entry twice", head + "\"X\" \"Y\" 0 0 0\n\"A\" \"B\" 0 0 1\n", {Kind::Twice, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ScoresText read = ReadScoresText(c.text);
        EXPECT_EQ(read.Fault, c.fault);
        EXPECT_TRUE(read.Table.Entries().empty());
    }
}

// Whatever names a table holds, its text reads back as the same table; a text of more than
// 1,000 entries keeps the newest 1,000.
TEST(ScoresText, EveryTableReadsBackAndTheBoundHolds) {
    std::string every;
    for (int byte = 1; byte < 256; ++byte) every += static_cast<char>(byte);
    const ScoreTable table =
        TableOf({Of(every, "\"\\", false, 1, 2, 3), Of("", "key with blanks", true, 0, 0, 0),
                 Of("Anna", "Bob", false, ScoreTable::MostGames, 9, 10)});
    const ScoresText read = ReadScoresText(TextOf(table));
    EXPECT_EQ(read.Fault, std::nullopt);
    EXPECT_EQ(read.Table, table);

    std::string text = "glimmora scores 1\n";
    for (std::size_t k = 0; k <= ScoreTable::Largest; ++k)
        text += "\"P" + std::to_string(k) + "\" computer \"good\" 1 0 0\n";
    const ScoresText bounded = ReadScoresText(text);
    ASSERT_EQ(bounded.Table.Entries().size(), ScoreTable::Largest);
    EXPECT_EQ(bounded.Table.Entries().front().Key.First, "P1");
}

namespace {

// A folder of its own for one test.
class ScoresFolder : public ::testing::Test {
protected:
    std::string At(const std::string& name) const { return temporary.At(name); }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    TemporaryFolder temporary;
    const std::string folder = temporary.Path();
};

} // namespace

// No file, or no folder yet, is no scores; a table written (into a folder made for it) reads
// back, and replacing it leaves nothing else in the folder.
TEST_F(ScoresFolder, WritesATableThatReadsBack) {
    EXPECT_TRUE(ReadScores(folder).Read.Table.Entries().empty());
    EXPECT_FALSE(ReadScores(folder).Error);
    const std::string inner = At("data/glimmora");
    EXPECT_FALSE(ReadScores(inner).Error);
    const ScoreTable table = TableOf({Of("Anna", "Bob", false, 1, 2, 3)});
    ASSERT_FALSE(WriteScores(inner, table));
    ScoresRead read = ReadScores(inner);
    EXPECT_FALSE(read.Error);
    EXPECT_EQ(read.Read.Table, table);
    ASSERT_FALSE(WriteScores(folder, table));
    ASSERT_FALSE(WriteScores(folder, TableOf({Of("Anna", "Bob", false, 1, 2, 4)})));
    EXPECT_EQ(ReadScores(folder).Read.Table.Entries().front().Draws, 4);
    EXPECT_EQ(Names(), (std::vector<std::string>{"data", "scores.txt"}));
}

// What is no regular file under the name is refused unread, never waited on; a folder the
// player may not write keeps the old file, and the error names the file.
TEST_F(ScoresFolder, RefusesWhatIsNoRegularFileAndKeepsTheOldOne) {
    ASSERT_EQ(::mkfifo(At("scores.txt").c_str(), 0644), 0);
    {
        const Watchdog guard(std::chrono::seconds(10), "a pipe");
        const ScoresRead read = ReadScores(folder);
        EXPECT_EQ(read.Error.File, "scores.txt");
        EXPECT_EQ(read.Error.Reason, "not a regular file");
        EXPECT_TRUE(WriteScores(folder, ScoreTable()));
    }
    std::filesystem::remove(At("scores.txt"));

    const ScoreTable table = TableOf({Of("Anna", "good", true, 1, 0, 0)});
    ASSERT_FALSE(WriteScores(folder, table));
    GiveToPlayer(folder);
    GiveToPlayer(At("scores.txt"));
    ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
    {
        const OpeningAsPlayer player;
        const TFileError error = WriteScores(folder, ScoreTable());
        EXPECT_EQ(error.File, "scores.txt");
        EXPECT_EQ(error.Reason, "Permission denied");
    }
    EXPECT_EQ(ReadScores(folder).Read.Table, table);
}
