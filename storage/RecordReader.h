// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a game record, checked whole before anything of it is used: every line, and the
// moves replayed through the rules.
#pragma once

#include "storage/GameRecord.h"

#include <cstddef>
#include <string>
#include <string_view>

// A record of a whole game takes a few hundred bytes: a larger file is none, and is not read.
inline constexpr std::size_t LargestRecordFile = 1024 * 1024;

// The record that a file's bytes hold; `file` names it in the error. Raises RecordError for
// the first fault, with its line and why: a line that does not parse, a field missing or
// given twice, a name too long, a move on a taken cell or after the end of the game, a result
// that contradicts the moves.
GameRecord ParseRecord(std::string_view text, const std::string& file);

// Reads the record file at a path (the system's bytes, relative to the working directory or
// absolute) without ever waiting on it. Raises RecordError as ParseRecord does, and for a file
// that is missing, cannot be read, is not a regular file (a pipe, a device or a folder is
// refused unread) or is larger than LargestRecordFile.
GameRecord ReadRecord(const std::string& path);
