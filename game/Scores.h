// SPDX-License-Identifier: GPL-3.0-or-later
// The scores kept from game to game: wins, losses and draws for each pair of people, by their
// names, and for a person against each strength of the computer. The table holds at most
// ScoreTable::Largest entries, in the order of their last game; an entry that would make one
// more pushes out the one whose last game is the oldest.
#pragma once

#include "cube/Player.h"

#include <array>
#include <compare>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// Who played one side of a game: a person by name, or the computer by its strength's key.
struct ScoreSide {
    bool Computer = false;
    // The person's name, or the key of the computer's strength.
    std::string Name;

    friend bool operator==(const ScoreSide&, const ScoreSide&) = default;
};

// A game that ended: both sides, and the winner; none for a draw.
struct FinishedGame {
    std::array<ScoreSide, 2> Sides;
    std::optional<Player> Winner;

    friend bool operator==(const FinishedGame&, const FinishedGame&) = default;
};

// Whose scores an entry holds. Two people are one pair whichever of them played first: First
// is the name that sorts first (by its bytes). Against the computer, First is the person's
// name and Second the computer's strength key.
struct ScoreKey {
    std::string First;
    std::string Second;
    bool AgainstComputer = false;

    friend auto operator<=>(const ScoreKey&, const ScoreKey&) = default;
};

// The games of one entry, counted for its First: a loss of First is a win of Second.
struct Score {
    ScoreKey Key;
    int Wins = 0;
    int Losses = 0;
    int Draws = 0;

    friend bool operator==(const Score&, const Score&) = default;
};

class ScoreTable {
public:
    // The most entries the table keeps.
    static constexpr std::size_t Largest = 1000;
    // A figure counts no further than this.
    static constexpr int MostGames = 999'999'999;

    // The entries, the one whose last game is the oldest first.
    const std::vector<Score>& Entries() const { return entries; }

    // The entry of the sides of a game; none for a game of the computer against itself.
    static std::optional<ScoreKey> KeyOf(const std::array<ScoreSide, 2>& sides);

    // Counts a game for its entry, which becomes the newest; false when no entry keeps it.
    bool Count(const FinishedGame& game);
    // Puts an entry, as a file holds it, after the others; false when the table holds its key
    // already. Past Largest, the oldest goes.
    bool Append(Score score);
    // Forgets every entry.
    void Reset() { entries.clear(); }

    friend bool operator==(const ScoreTable&, const ScoreTable&) = default;

private:
    std::vector<Score> entries;
};
