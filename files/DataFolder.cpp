// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/DataFolder.h"

#include "files/SystemCalls.h"

#include <fcntl.h>

#include <cerrno>

namespace {

// Finds a program's folder from the environment, makes it with its parents and enters it. An unset
// or relative variable falls through to HOME, and failing both, the error carries errno 0 and a
// reason, which is what makes it count as an error.
bool IsAbsolute(const char* path) {
    return path && path[0] == '/';
}

// "$<variable>/<program>" when the variable holds an absolute path, otherwise
// "$HOME/<belowHome>/<program>".
TFoundPath UserFolder(const char* variable, const char* belowHome, const std::string& program) {
    if (const char* chosen = posix::GetEnv(variable); IsAbsolute(chosen))
        return {std::string(chosen) + "/" + program, {}};
    if (const char* home = posix::GetEnv("HOME"); IsAbsolute(home))
        return {std::string(home) + "/" + belowHome + "/" + program, {}};
    const std::string reason = "neither " + std::string(variable) + " nor HOME is an absolute path";
    return {{}, {TCall::GetEnv, {}, 0, reason}};
}

} // namespace

TFoundPath DataFolder(const std::string& program) {
    return UserFolder("XDG_DATA_HOME", ".local/share", program);
}

TFoundPath ConfigFolder(const std::string& program) {
    return UserFolder("XDG_CONFIG_HOME", ".config", program);
}

TFileError MakeFolders(const std::string& folder) {
    // Starting at 1 skips the root: "/home/a/x" makes "/home", "/home/a", then the whole path,
    // when find returns npos.
    for (std::size_t end = folder.find('/', 1);; end = folder.find('/', end + 1)) {
        const TFileError error = posix::MkdirAt(AT_FDCWD, folder.substr(0, end), 0700);
        // EEXIST also covers a name that is no folder; the next mkdirat or the chdir then fails.
        if (error && error.Errno != EEXIST) return error;
        if (end == std::string::npos) return {};
    }
}

TFileError EnterDataFolder(const std::string& program) {
    const TFoundPath folder = DataFolder(program);
    if (folder.Error) return folder.Error;
    // The failure may concern a parent; the caller is told the whole folder.
    if (const TFileError error = MakeFolders(folder.Path)) return error.For(folder.Path);
    return posix::Chdir(folder.Path);
}
