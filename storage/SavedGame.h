// SPDX-License-Identifier: GPL-3.0-or-later
// The saved game: "options.txt" (both colours and the turn) and "abc.txt" (the 64 cells),
// plain digits in the working directory.
#pragma once

#include "game/GameState.h"
#include "game/THra.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct TSavedGame {
    int Player1Color = 0;
    int Player2Color = 1;
    int Turn = 0;
    // The states of the cells the file holds, in cell order; at most 64, the rest are empty.
    std::vector<int> Cells;
};

// Reads a saved game from the two files' contents, a character being a byte. White space
// between characters is skipped and characters after the last one needed are ignored.
// Returns nothing when the options hold fewer than three characters. A character that is
// not a digit raises EConvertError, for the first such one in reading order: both colours,
// the cells, the turn; the message names the UTF-8 character that begins at that byte.
std::optional<TSavedGame> ParseSavedGame(std::string_view options, std::string_view cells);

// A file of a saved game larger than this is none: Load refuses it and reads none of it.
constexpr std::size_t LargestSavedFile = 1024 * 1024;

// Reads both files of a folder (by default the working directory, where Load reads them), as
// one unit with the saves in it; nothing when either is missing: no saved game is no error.
// Raises EFOpenError naming the file and the reason for one that is there but cannot be read:
// a permission the player lacks, not a regular file, larger than LargestSavedFile.
std::optional<TSavedGame> ReadSavedGame(const std::string& folder = ".");

// Empties the board and places the saved cells, in the saved colours already set.
void LoadCells(THra& board, const TSavedGame& saved);

// The contents Save writes.
std::string OptionsText(const TGameState& state);
std::string CellsText(const THra& board);

// Replaces the saved game with this one, both files or neither, whatever stops it half-way;
// raises EFCreateError naming the file and the reason.
void SaveGame(const TGameState& state, const THra& board);
