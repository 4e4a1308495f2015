// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/RecordError.h"

namespace {

// "<file>", line <n>: <reason>.
std::string Message(const std::string& file, int line, const std::string& reason) {
    std::string message = "\"" + file + "\"";
    if (line > 0) message += ", line " + std::to_string(line);
    return message + ": " + reason + ".";
}

} // namespace

// The base is initialised before the members, so Message reads the strings while they are still
// whole; only then are they moved.
RecordError::RecordError(std::string file, int line, std::string reason)
    : std::runtime_error(Message(file, line, reason)), file(std::move(file)), line(line),
      reason(std::move(reason)) {}
