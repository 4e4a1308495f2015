// SPDX-License-Identifier: GPL-3.0-or-later
// The table of scores: each pair of people and each person against each strength of the
// computer is one entry, counted for its first name; at most 1,000 entries, the one whose last
// game is the oldest pushed out.
#include "game/Scores.h"

#include <gtest/gtest.h>
#include <string>

namespace {

ScoreSide Person(std::string name) {
    return {false, std::move(name)};
}

ScoreSide Computer(std::string strength) {
    return {true, std::move(strength)};
}

FinishedGame Won(ScoreSide first, ScoreSide second, std::optional<Player> winner) {
    return {{std::move(first), std::move(second)}, winner};
}

Score Of(std::string first, std::string second, bool computer, int wins, int losses, int draws) {
    return {{std::move(first), std::move(second), computer}, wins, losses, draws};
}

} // namespace

// Two people are one entry whichever played first, counted for the name that sorts first;
// against the computer the entry is the person's with the strength's key, whichever side the
// computer played, and each strength is an entry of its own.
TEST(ScoreTable, EntriesAreUnorderedPairsAndPersonsAgainstAStrength) {
    ScoreTable table;
    EXPECT_TRUE(table.Count(Won(Person("Bob"), Person("Anna"), Player::First)));
    EXPECT_TRUE(table.Count(Won(Person("Anna"), Person("Bob"), Player::First)));
    EXPECT_TRUE(table.Count(Won(Person("Anna"), Person("Bob"), std::nullopt)));
    EXPECT_TRUE(table.Count(Won(Computer("perfect"), Person("Anna"), Player::First)));
    EXPECT_TRUE(table.Count(Won(Person("Anna"), Computer("perfect"), Player::First)));
    EXPECT_TRUE(table.Count(Won(Person("Anna"), Computer("good"), Player::Second)));
    // A person whose name is a strength's key is still a person.
    EXPECT_TRUE(table.Count(Won(Person("perfect"), Person("Anna"), std::nullopt)));
    EXPECT_EQ(table.Entries(), (std::vector<Score>{Of("Anna", "Bob", false, 1, 1, 1),
                                                   Of("Anna", "perfect", true, 1, 1, 0),
                                                   Of("Anna", "good", true, 0, 1, 0),
                                                   Of("Anna", "perfect", false, 0, 0, 1)}));
}

// Two people of one name share an entry, counted for player 1.
TEST(ScoreTable, PeopleOfOneNameCountForPlayerOne) {
    ScoreTable table;
    table.Count(Won(Person("Anna"), Person("Anna"), Player::First));
    table.Count(Won(Person("Anna"), Person("Anna"), Player::Second));
    table.Count(Won(Person("Anna"), Person("Anna"), Player::Second));
    EXPECT_EQ(table.Entries(), std::vector<Score>{Of("Anna", "Anna", false, 1, 2, 0)});
}

// The computer against itself keeps no score.
TEST(ScoreTable, TheComputerAgainstItselfIsNoEntry) {
    ScoreTable table;
    EXPECT_FALSE(table.Count(Won(Computer("good"), Computer("perfect"), Player::First)));
    EXPECT_TRUE(table.Entries().empty());
}

// At 1,000 entries a new one pushes out the entry whose last game is the oldest: a game of an
// old entry makes it the newest, so that it stays.
TEST(ScoreTable, KeepsTheThousandEntriesOfTheLatestGames) {
    ScoreTable table;
    for (std::size_t k = 0; k < ScoreTable::Largest; ++k)
        table.Count(Won(Person("A" + std::to_string(k)), Computer("good"), Player::First));
    ASSERT_EQ(table.Entries().size(), ScoreTable::Largest);
    table.Count(Won(Person("A0"), Computer("good"), std::nullopt));
    table.Count(Won(Person("New"), Computer("good"), Player::Second));
    ASSERT_EQ(table.Entries().size(), ScoreTable::Largest);
    EXPECT_EQ(table.Entries().front().Key.First, "A2");
    EXPECT_EQ(table.Entries()[ScoreTable::Largest - 2], Of("A0", "good", true, 1, 0, 1));
    EXPECT_EQ(table.Entries().back(), Of("New", "good", true, 0, 1, 0));
}

// Appending, as a file is read, refuses a key the table holds and keeps the bound; a figure
// counts no further than the most a file holds; Reset forgets everything.
TEST(ScoreTable, AppendRefusesAKeyTwiceAndFiguresStopAtTheMost) {
    ScoreTable table;
    EXPECT_TRUE(table.Append(Of("Anna", "Bob", false, ScoreTable::MostGames, 0, 0)));
    EXPECT_FALSE(table.Append(Of("Anna", "Bob", false, 1, 1, 1)));
    EXPECT_TRUE(table.Append(Of("Anna", "Bob", true, 1, 1, 1)));
    table.Count(Won(Person("Bob"), Person("Anna"), Player::Second));
    EXPECT_EQ(table.Entries().back(), Of("Anna", "Bob", false, ScoreTable::MostGames, 0, 0));
    for (std::size_t k = 0; k < ScoreTable::Largest; ++k)
        EXPECT_TRUE(table.Append(Of("B" + std::to_string(k), "x", true, 0, 0, 0)));
    EXPECT_EQ(table.Entries().size(), ScoreTable::Largest);
    EXPECT_EQ(table.Entries().front().Key.First, "B0");
    table.Reset();
    EXPECT_TRUE(table.Entries().empty());
}
