// SPDX-License-Identifier: GPL-3.0-or-later
// The scores' file, "scores.txt" in the player's data folder: a line naming the format, then
// one line for each entry, the one whose last game is the oldest first:
//
//     glimmora scores 1
//     "Anna" "Bob" 3 1 2
//     "Anna" computer "perfect" 0 4 1
//
// the entry's first name, then the second name or "computer" and the strength's key, each in
// double quotes, then the wins, losses and draws of the first name. In quotes, a backslash
// comes before a quote or a backslash of the name, and a control character of it is written
// as \x and two hexadecimal digits. Blanks (spaces and tabs) separate the fields; a carriage
// return before a line feed and empty lines do not count.
#pragma once

#include "files/FileError.h"
#include "game/Scores.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

inline constexpr const char* ScoresFileName = "scores.txt";
// A larger file is none the program wrote: a table of the most entries takes far less.
inline constexpr std::size_t LargestScoresFile = 1024 * 1024;

// Why a text is not a table of scores, and the line (from 1) where that shows.
struct ScoresFault {
    enum class Kind : std::uint8_t {
        // The first line does not name the format.
        NotScores,
        // The first line names a later version of the format, which Version holds.
        LaterVersion,
        // The line is not an entry.
        NotAnEntry,
        // The line gives the scores of an entry that an earlier line gave.
        Twice,
    };
    Kind What;
    int Line;
    int Version = 0;

    friend bool operator==(const ScoresFault&, const ScoresFault&) = default;
};

struct ScoresText {
    ScoreTable Table;
    // None when the whole text was read.
    std::optional<ScoresFault> Fault;
};

// The file's text of a table, and the table of a file's text. A text of more than
// ScoreTable::Largest entries keeps the newest of them.
std::string TextOf(const ScoreTable& table);
ScoresText ReadScoresText(std::string_view text);

struct ScoresRead {
    ScoresText Read;
    // Why the file could not be read; nothing when it was, or is missing (no scores yet).
    TFileError Error;
};

// Reads the scores' file of a folder, as the saved games are read: never waiting on a pipe, up
// to LargestScoresFile, under the folder's lock. A missing file or folder is an empty table.
ScoresRead ReadScores(const std::string& folder);
// Replaces the scores' file of a folder (an absolute path, made where it is missing) with the
// table, in one step, as the saved games are written: the old file or the new one is there,
// whatever stops it. An error names the file by ScoresFileName.
TFileError WriteScores(const std::string& folder, const ScoreTable& table);

struct ScoresUpdate {
    // The file's table, changed; or why the file could not be read, as ReadScores says.
    ScoresRead Read;
    // Why the changed table could not be written; nothing when it was, or was not changed.
    TFileError Written;
};

// Reads the scores' file of a folder (an absolute path, made where it is missing), changes its
// table and writes it back, as WriteScores does, all under one hold of the folder's lock: a
// window that changes the file at the same moment waits for it, so that neither change is
// lost. `change` says whether it changed the table; when it did not, nothing is written. A
// file that cannot be read, or holds no scores, is left as it is and `change` is not called.
ScoresUpdate UpdateScores(const std::string& folder,
                          const std::function<bool(ScoreTable&)>& change);
