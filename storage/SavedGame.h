// SPDX-License-Identifier: GPL-3.0-or-later
// The saved game: "options.txt" (both colours and the turn) and "abc.txt" (the 64 cells),
// plain digits in the working directory.
#pragma once

#include "game/Game.h"
#include "game/SavedGame.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Reads a saved game from the two files' contents, a character being a byte. White space
// between characters is skipped and characters after the last one needed are ignored.
// Reading goes in the order both colours, the 64 cells, the turn, and stops at the first
// value it cannot take: a character that is not a digit raises EConvertError, whose message
// names the UTF-8 character that begins at that byte; a file that ends first, and two equal
// colours (after both are read), raise EFOpenError naming the file and what is wrong.
SavedGame ParseSavedGame(std::string_view options, std::string_view cells);

// A file of a saved game larger than this is none: Load refuses it and reads none of it.
constexpr std::size_t LargestSavedFile = 1024 * 1024;

// Reads both files of a folder (by default the working directory, where Load reads them), as
// one unit with the saves in it; nothing when either is missing: no saved game is no error.
// Raises EFOpenError naming the file and the reason for one that is there but cannot be read:
// a permission the player lacks, not a regular file, larger than LargestSavedFile; and the
// errors of ParseSavedGame.
std::optional<SavedGame> ReadSavedGame(const std::string& folder = ".");

// The contents Save writes of a game.
std::string OptionsText(const Game& game);
std::string CellsText(const Game& game);

// Replaces the saved game with this one, both files or neither, whatever stops it half-way;
// raises EFCreateError naming the file and the reason.
void SaveGame(const Game& game);
