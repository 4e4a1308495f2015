// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Scores.h"

#include <algorithm>
#include <utility>

// Turns the two sides of a finished game into a key that does not depend on who began, and counts
// the game under it. Count takes the old entry out, raises one figure and hands the entry to
// Append, which puts it at the end, so the vector stays ordered by last game.
std::optional<ScoreKey> ScoreTable::KeyOf(const std::array<ScoreSide, 2>& sides) {
    const ScoreSide &first = sides[0], &second = sides[1];
    if (first.Computer && second.Computer) return std::nullopt;
    if (first.Computer) return ScoreKey{second.Name, first.Name, true};
    if (second.Computer) return ScoreKey{first.Name, second.Name, true};
    if (second.Name < first.Name) return ScoreKey{second.Name, first.Name, false};
    return ScoreKey{first.Name, second.Name, false};
}

bool ScoreTable::Count(const FinishedGame& game) {
    const std::optional<ScoreKey> key = KeyOf(game.Sides);
    if (!key) return false;
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [&key](const Score& score) { return score.Key == *key; });
    Score score{*key};
    if (found != entries.end()) {
        score = *found;
        // Erasing first lets Append accept the key again and leaves room, so an update pushes out
        // no other entry.
        entries.erase(found);
    }
    int* figure = &score.Draws;
    if (game.Winner) {
        // The player whose name is the entry's First: against the computer the person, and
        // between two people of one name, player 1.
        const ScoreSide& winner = game.Sides[IndexOf(*game.Winner)];
        // With Bob as player 1 and Ann as player 2 the key is Ann, Bob; a win by Bob fails the
        // name test and adds to Losses.
        const bool firstWon =
            !winner.Computer && winner.Name == key->First &&
            (key->AgainstComputer || key->First != key->Second || *game.Winner == Player::First);
        figure = firstWon ? &score.Wins : &score.Losses;
    }
    *figure = std::min(*figure + 1, MostGames);
    return Append(std::move(score));
}

bool ScoreTable::Append(Score score) {
    const bool known = std::any_of(entries.begin(), entries.end(),
                                   [&score](const Score& entry) { return entry.Key == score.Key; });
    if (known) return false;
    if (entries.size() == Largest) entries.erase(entries.begin());
    entries.push_back(std::move(score));
    return true;
}
