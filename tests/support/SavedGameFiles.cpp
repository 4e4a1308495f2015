// SPDX-License-Identifier: GPL-3.0-or-later
#include "SavedGameFiles.h"
#include "ThePlayer.h"

#include "cube/Cells.h"
#include "storage/SavedGame.h"

#include <QDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

// Puts the files of a saved game on disk in the states a reader may meet, and builds the cell
// strings and error texts to compare with. Lay makes one file according to its kind, and
// OpenToPlayer hands the folder to the player's user when the tests run as root.
void Lay(const WorkingFolder& folder, const std::string& name, const SavedFile& file) {
    const QString qname = QString::fromStdString(name);
    const std::string path = folder.Path(qname).toStdString();
    switch (file.Kind) {
    case SavedFile::Text:
        folder.Write(qname, file.Bytes);
        break;
    case SavedFile::Missing:
        break;
    case SavedFile::Folder:
        EXPECT_TRUE(QDir(folder.Path()).mkdir(qname)) << name;
        break;
    case SavedFile::Pipe:
        EXPECT_EQ(::mkfifo(path.c_str(), 0644), 0) << name;
        break;
    case SavedFile::TooLarge:
        folder.Write(qname, name == "options.txt" ? "451" : SavedPosition);
        // Stretches the file with zero bytes to one byte past the limit.
        EXPECT_EQ(::truncate(path.c_str(), LargestSavedFile + 1), 0) << name;
        break;
    case SavedFile::Unreadable:
        folder.Write(qname, name == "options.txt" ? "451" : SavedPosition);
        // Root may read a file of any mode, so there the file stays root's own with mode 600,
        // which shuts out the player's user; otherwise mode 0 shuts out the owner.
        EXPECT_EQ(::chmod(path.c_str(), ::geteuid() == 0 ? 0600 : 0), 0) << name;
        break;
    }
}

void OpenToPlayer(const WorkingFolder& folder) {
    GiveToPlayer(folder.Path().toStdString());
}

std::string WithCell(std::string cells, std::size_t at, char c) {
    // The index must be below the length, as it is not checked.
    cells[at] = c;
    return cells;
}

std::string Padded(const std::string& cells) {
    // Takes at most CellCount characters, since the unsigned difference would wrap for more. On a
    // board of 64 cells, 10 characters get 54 zeros.
    return cells + std::string(CellCount - cells.size(), '0');
}

std::string NotAnInteger(const std::string& character) {
    return "'" + character + "' is not a valid integer value";
}

std::string CutShort(const std::string& file) {
    return "Could not load \"" + file + "\": the file is cut short.";
}
