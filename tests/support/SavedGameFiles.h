// SPDX-License-Identifier: GPL-3.0-or-later
// The two files of a saved game as a test lays them out before Load, and the cases of the
// reader: what each pair of files reads as.
#pragma once

#include "WorkingFolder.h"

#include <ostream>
#include <string>

// One file of the working directory before Load.
struct SavedFile {
    enum Kind { Text, Missing, Folder, Pipe, TooLarge, Unreadable } Kind;
    std::string Bytes;
};

inline SavedFile TextFile(std::string bytes) {
    return {SavedFile::Text, std::move(bytes)};
}
inline const SavedFile MissingFile{SavedFile::Missing, {}};
inline const SavedFile FolderFile{SavedFile::Folder, {}};
inline const SavedFile PipeFile{SavedFile::Pipe, {}};
// A file larger than a saved game can be.
inline const SavedFile TooLargeFile{SavedFile::TooLarge, {}};
// A saved file the player may not read (see OpeningAsPlayer): another user's of mode 600
// where the tests run as root, otherwise the player's own of mode 000.
inline const SavedFile UnreadableFile{SavedFile::Unreadable, {}};

// Lets the player into the folder, as Load needs before it reads as the player.
void OpenToPlayer(const WorkingFolder& folder);

// Lays the file out under the name in the folder; a failure fails the test.
void Lay(const WorkingFolder& folder, const std::string& name, const SavedFile& file);

struct ReaderCase {
    const char* Name;
    SavedFile Options, Cells;
    // The saved game read, in the form Save writes it; empty when nothing is read.
    std::string LoadedOptions, LoadedCells;
    // The error for a refused pair; empty for none.
    std::string Error;
};

inline void PrintTo(const ReaderCase& c, std::ostream* os) {
    *os << c.Name;
}

// A position of both players with the stray states 3 and 9, and cell 63 empty. Defined here
// so that it is made before the tables of the files that include it.
inline const std::string SavedPosition = "1200000000000000"
                                         "0012000000000000"
                                         "0000300000000009"
                                         "0000000000000000";

// The cells with one character replaced.
std::string WithCell(std::string cells, std::size_t at, char c);
// The cells as many as a full board has, the missing ones empty.
std::string Padded(const std::string& cells);
// The conversion error for a character.
std::string NotAnInteger(const std::string& character);
// The error for a file that ends before the saved game does.
std::string CutShort(const std::string& file);
