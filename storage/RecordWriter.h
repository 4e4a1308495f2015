// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a game record, in the format its reader reads, to a file replaced in one step.
#pragma once

#include "storage/GameRecord.h"

#include <string>

// The text of a record's file. Raises RecordError, naming `file` and the line of the text
// that is at fault, for a record its reader would refuse (a name too long, a colour that is
// no digit, a move the rules do not allow, a result that contradicts the moves): what is
// written can always be read back.
std::string RecordText(const GameRecord& record, const std::string& file);

// Writes the record to the file at a path (the system's bytes, relative to the working
// directory or absolute) in one step, as ReplaceFile does: a new file in the same folder,
// synced, then renamed over the old one, without a lock, as the folder is the player's. Raises
// RecordError naming the file: for a record RecordText refuses, and for a file that cannot be
// written (a folder the player may not write, a file that is read-only or not a regular one, a
// full disk); the old file is then as it was.
void WriteRecord(const std::string& path, const GameRecord& record);
