// SPDX-License-Identifier: GPL-3.0-or-later
// The scores as the window keeps them: in their file in the player's data folder
// (storage/ScoresFile.h), read again before each use so that the games of another window
// count too, and written after each change; a game is counted into the file as it is then,
// in one step that another window's count waits for. A file that cannot be used is left as it
// is: the scores then last for the run, and the keeper says why, in words, on standard error
// and to whoever asks.
#pragma once

#include "game/Scores.h"
#include "storage/ScoresFile.h"

#include <optional>
#include <string>

class TScoreKeeper {
public:
    // The scores of the program of this name; nothing is read before they are first needed.
    explicit TScoreKeeper(std::string program);

    // The table as the file holds it now.
    const ScoreTable& Table();
    // Counts a finished game and writes the table.
    void Count(const FinishedGame& game);
    // Forgets every score and writes the empty table, also over a file that could not be read.
    void Reset();

    // The file's path; empty when the data folder cannot be found.
    std::string Path();
    // Why the scores last only for this run; empty while the file keeps them.
    const std::string& Trouble() const { return trouble; }

private:
    // Finds the folder, the first time.
    bool FindFolder();
    // Reads the file into the table, unless the table holds what the file does not.
    void Refresh();
    // Takes the table of the file as read; false, saying why, when the file cannot be used
    // and is left alone from now on.
    bool Take(ScoresRead read);
    void Write();
    // Notes how the table's write went.
    void Written(const TFileError& error);
    // Tells of a new trouble on standard error.
    void Say(std::string words);

    const std::string program;
    std::optional<std::string> folder;
    ScoreTable table;
    // The file could not be read, or holds no scores: it is left alone until Reset.
    bool ignored = false;
    // The table holds a change that could not be written.
    bool unsaved = false;
    std::string trouble;
};
