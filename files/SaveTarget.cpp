// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/SaveTarget.h"

#include "files/PosixFile.h"

#include <fcntl.h>

#include <cerrno>

// Finds the file that a save must write and checks that it can be replaced. FindSaveTarget follows
// links by hand, one at a time, since the owner of each has to be checked, and fills the target
// with the path and status it ends at. CheckReplaceable takes that target next and renews its
// status from the opened file. Folder and Beside only cut the path, without asking the disk.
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
    // Without a slash, npos + 1 wraps to 0. With token "t" and ending "new", "sub/abc.txt" gives
    // "sub/.abc.txt.t.new".
    const std::size_t start = Path.rfind('/') + 1;
    return Path.substr(0, start) + "." + Path.substr(start) + "." + token + "." + ending;
}

TFileError FindSaveTarget(int folder, const std::string& name, TSaveTarget& target) {
    std::string path = name;
    // This makes 41 looks: 40 links may be followed, and the last look must then find something
    // other than a link.
    for (int links = 0; links <= MostLinks; ++links) {
        struct stat status {};
        if (TFileError error = posix::FstatAt(folder, path, status, AT_SYMLINK_NOFOLLOW)) {
            if (!error.Missing()) return error;
            target = {path, false, {}};
            return {};
        }
        if (!S_ISLNK(status.st_mode)) {
            target = {path, true, status};
            return {};
        }
        if (status.st_uid != posix::Geteuid()) return {TCall::FstatAt, path, 0, OthersLink};
        std::string link;
        if (TFileError error = posix::ReadLinkAt(folder, path, link)) return error;
        // A relative link leads from the folder the link lies in.
        path = link[0] == '/' ? link : path.substr(0, path.rfind('/') + 1) + link;
    }
    return SystemError(TCall::ReadLinkAt, path, ELOOP);
}

TFileError CheckReplaceable(int folder, TSaveTarget& target) {
    if (!target.Exists) return {};
    if (S_ISDIR(target.Status.st_mode)) return SystemError(TCall::FstatAt, target.Path, EISDIR);
    if (!S_ISREG(target.Status.st_mode)) return {TCall::FstatAt, target.Path, 0, NotARegularFile};
    TFileHandle file;
    if (TFileError error = posix::OpenAt(
            folder, target.Path, O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, file))
        return error;
    // The name may have changed since it was first looked at, so the status kept is that of the
    // file opened.
    if (TFileError error = posix::Fstat(file, target.Status)) return error;
    if (!S_ISREG(target.Status.st_mode)) return {TCall::Fstat, target.Path, 0, NotARegularFile};
    return {};
}
