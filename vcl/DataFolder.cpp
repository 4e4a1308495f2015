// SPDX-License-Identifier: GPL-3.0-or-later
#include "vcl/DataFolder.h"

#include "files/PosixFile.h"
#include "vcl/Exceptions.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace {

// Chooses a program's folders from the environment and makes them on disk. The XDG variable is
// tried first and HOME second; a value that is unset, empty or does not start with a slash counts
// as absent. EnterDataFolder runs the steps in order: it names the folder, makes it with its
// parents, then changes into it, so that relative paths used afterwards start there.
bool IsAbsolute(const char* path) {
    return path && path[0] == '/';
}

// "$<variable>/<program>" when the variable holds an absolute path, otherwise
// "$HOME/<belowHome>/<program>".
std::string UserFolder(const char* variable, const char* belowHome, const char* kind,
                       const std::string& program) {
    if (const char* chosen = std::getenv(variable); IsAbsolute(chosen))
        return std::string(chosen) + "/" + program;
    if (const char* home = std::getenv("HOME"); IsAbsolute(home))
        return std::string(home) + "/" + belowHome + "/" + program;
    throw EFCreateError("Could not find the " + std::string(kind) + " folder: neither " + variable +
                        " nor HOME is an absolute path.");
}

} // namespace

std::string DataFolder(const std::string& program) {
    return UserFolder("XDG_DATA_HOME", ".local/share", "data", program);
}

std::string ConfigFolder(const std::string& program) {
    return UserFolder("XDG_CONFIG_HOME", ".config", "configuration", program);
}

std::string MakeFolders(const std::string& folder) {
    // Makes each prefix that ends before a slash, then the whole path: "/a/b" gives "/a", then
    // "/a/b" once find returns npos. The search starts at 1 to pass over the root's slash.
    for (std::size_t end = folder.find('/', 1);; end = folder.find('/', end + 1)) {
        // A name that exists already is no failure; its permissions stay as they are.
        if (::mkdir(folder.substr(0, end).c_str(), 0700) != 0 && errno != EEXIST)
            return ErrorText(errno);
        if (end == std::string::npos) return {};
    }
}

void EnterDataFolder(const std::string& program) {
    const std::string folder = DataFolder(program);
    if (const std::string reason = MakeFolders(folder); !reason.empty())
        throw EFCreateError("Could not make the data folder \"" + folder + "\": " + reason + ".");
    if (::chdir(folder.c_str()) != 0)
        throw EFCreateError("Could not enter the data folder \"" + folder +
                            "\": " + ErrorText(errno) + ".");
}
