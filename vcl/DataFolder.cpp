// SPDX-License-Identifier: GPL-3.0-or-later
#include "vcl/DataFolder.h"

#include "files/PosixFile.h"
#include "vcl/Exceptions.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace {

bool IsAbsolute(const char* path) {
    return path && path[0] == '/';
}

} // namespace

std::string DataFolder(const std::string& program) {
    if (const char* data = std::getenv("XDG_DATA_HOME"); IsAbsolute(data))
        return std::string(data) + "/" + program;
    if (const char* home = std::getenv("HOME"); IsAbsolute(home))
        return std::string(home) + "/.local/share/" + program;
    throw EFCreateError(
        "Could not find the data folder: neither XDG_DATA_HOME nor HOME is an absolute path.");
}

void EnterDataFolder(const std::string& program) {
    const std::string folder = DataFolder(program);
    for (std::size_t end = folder.find('/', 1);; end = folder.find('/', end + 1)) {
        if (::mkdir(folder.substr(0, end).c_str(), 0700) != 0 && errno != EEXIST)
            throw EFCreateError("Could not make the data folder \"" + folder +
                                "\": " + ErrorText(errno) + ".");
        if (end == std::string::npos) break;
    }
    if (::chdir(folder.c_str()) != 0)
        throw EFCreateError("Could not enter the data folder \"" + folder +
                            "\": " + ErrorText(errno) + ".");
}
