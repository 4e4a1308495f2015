// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a game record, in the format its reader reads.
#pragma once

#include "storage/GameRecord.h"

#include <string>

// The text of a record's file. Raises RecordError, naming `file` and the line of the text
// that is at fault, for a record its reader would refuse (a name too long, a colour that is
// no digit, a move the rules do not allow, a result that contradicts the moves): what is
// written can always be read back.
std::string RecordText(const GameRecord& record, const std::string& file);
