// SPDX-License-Identifier: GPL-3.0-or-later
// Why a game record could not be read or written: the file, the line where that is known,
// and the reason.
#pragma once

#include <stdexcept>
#include <string>

class RecordError : public std::runtime_error {
public:
    // Line 0 stands for the whole file.
    RecordError(std::string file, int line, std::string reason);

    const std::string& File() const { return file; }
    int Line() const { return line; }
    const std::string& Reason() const { return reason; }

private:
    std::string file;
    int line;
    std::string reason;
};
