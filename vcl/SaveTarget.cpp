// SPDX-License-Identifier: GPL-3.0-or-later
#include "vcl/SaveTarget.h"

#include "files/PosixFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

// Works out which file a save really goes to and whether it can be replaced. FindSaveTarget
// follows symbolic links one by one and fills in the target, which CheckReplaceable then examines.
// Both return an empty string on success and the error text otherwise.
const char* const OthersLink = "a symbolic link that another user made";

namespace {

// As many links as the system itself follows in one path.
constexpr int MostLinks = 40;

} // namespace

std::string TSaveTarget::Folder() const {
    const std::size_t slash = Path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : Path.substr(0, slash);
}

std::string TSaveTarget::Beside(const std::string& token, const std::string& ending) const {
    // Without a slash npos + 1 wraps to 0. "a/b" with token "7" and ending "tmp" gives
    // "a/.b.7.tmp".
    const std::size_t start = Path.rfind('/') + 1;
    return Path.substr(0, start) + "." + Path.substr(start) + "." + token + "." + ending;
}

std::string FindSaveTarget(int folder, const std::string& name, TSaveTarget& target) {
    std::string path = name;
    for (int links = 0; links <= MostLinks; ++links) {
        struct stat status {};
        if (::fstatat(folder, path.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno != ENOENT) return ErrorText(errno);
            // A missing file is a valid target, also at the end of a dangling link.
            target = {path, false, {}};
            return {};
        }
        if (!S_ISLNK(status.st_mode)) {
            target = {path, true, status};
            return {};
        }
        if (status.st_uid != ::geteuid()) return OthersLink;
        char link[PATH_MAX];
        const ssize_t length = ::readlinkat(folder, path.c_str(), link, sizeof link);
        if (length < 0) return ErrorText(errno);
        // readlinkat cuts a long link silently, so a full buffer counts as too long.
        if (static_cast<std::size_t>(length) == sizeof link) return ErrorText(ENAMETOOLONG);
        // A relative link leads from the folder the link lies in.
        const std::size_t start = path.rfind('/') + 1;
        path = link[0] == '/'
                   ? std::string(link, static_cast<std::size_t>(length))
                   : path.substr(0, start) + std::string(link, static_cast<std::size_t>(length));
    }
    return ErrorText(ELOOP);
}

std::string CheckReplaceable(int folder, TSaveTarget& target) {
    if (!target.Exists) return {};
    if (S_ISDIR(target.Status.st_mode)) return ErrorText(EISDIR);
    if (!S_ISREG(target.Status.st_mode)) return NotARegularFile;
    // O_NONBLOCK keeps a FIFO put there meanwhile from blocking the open; without O_TRUNC the
    // contents stay.
    const TFileHandle file(::openat(folder, target.Path.c_str(),
                                    O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC));
    if (!file.IsOpen()) return ErrorText(errno);
    // Taken from the open file, since the path may have changed since the first look.
    if (::fstat(file.Get(), &target.Status) != 0) return ErrorText(errno);
    return S_ISREG(target.Status.st_mode) ? std::string() : NotARegularFile;
}
