// SPDX-License-Identifier: GPL-3.0-or-later
// Saving positions of one's own in a fresh working directory: a game without a window, and
// the folder's entries read back as the system's bytes.
#pragma once

#include "WorkingFolder.h"
#include "game/Game.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

// The two files of a saved game, as Save writes them.
struct SavedPair {
    std::string Options, Cells;
    bool operator==(const SavedPair&) const = default;
};

// Names the pair in test messages.
void PrintTo(const SavedPair& pair, std::ostream* out);

// The pair of a position: `moves` pieces in turn from cell 0, these colours, and the turn of
// the last move.
SavedPair PairOf(int moves, int player1Color, int player2Color);

// Two positions whose files differ in every part.
extern const SavedPair OldPair, NewPair;

// A folder's entries by name: a file's content, or what else it is ("<folder>", "<pipe>",
// "-> " and a link's target).
using FolderEntries = std::map<std::string, std::string>;

// The entries of a folder that holds this pair and nothing else.
FolderEntries Holding(const SavedPair& pair);

// The system's text for an error number, as the error box gives a reason.
std::string Reason(int error);

class SaveFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Sets up the game of a pair (one of PairOf's) and saves it.
    void Save(const SavedPair& pair);
    // The saved pair as Load reads it, in its written form; nothing when Load finds none.
    std::optional<SavedPair> Load() const;
    // Writes a pair straight into the folder, as files of the player.
    void Put(const SavedPair& pair) const;
    // The pair as it lies in the folder, without Load's recovery.
    SavedPair OnDisk() const;
    // Everything the working directory holds.
    FolderEntries InFolder() const;

    // A path in the working directory.
    std::string PathOf(const std::string& name) const;

    WorkingFolder folder{false};
};

// Every entry of a folder but "." and "..".
FolderEntries Entries(const std::string& folder);

std::string ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::string& bytes);
