// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/PosixFile.h"

#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <utility>

const char* const NotARegularFile = "not a regular file";

namespace {

// Why a file that is there but is not a regular one is not read: a folder as the system says
// it, anything else (a pipe, a device, a socket) as not a regular file.
TFileError NotRegular(TCall step, const std::string& path, const struct stat& status) {
    if (S_ISDIR(status.st_mode)) return SystemError(step, path, EISDIR);
    return {step, path, 0, NotARegularFile};
}

TFileBytes Failed(TFileError error) {
    return {{}, std::move(error)};
}

} // namespace

TFileError WriteAll(const TFileHandle& file, std::string_view bytes) {
    while (!bytes.empty()) {
        std::size_t written = 0;
        if (TFileError error = posix::Write(file, bytes, written)) return error;
        bytes.remove_prefix(written);
    }
    return {};
}

TFileError SyncFolder(int folder, const std::string& path) {
    TFileHandle opened;
    if (TFileError error = posix::OpenAt(folder, path, O_RDONLY | O_DIRECTORY | O_CLOEXEC, opened))
        return error;
    return posix::Fsync(opened);
}

TFileError WriteNewFile(int folder, const std::string& path, std::string_view bytes,
                        const struct stat* like, TFileHandle& file) {
    if (TFileError error = posix::OpenAt(
            folder, path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, file,
            0666))
        return error;
    if (like) {
        if (posix::Fchown(file, like->st_uid, like->st_gid) &&
            posix::Fchown(file, static_cast<uid_t>(-1), like->st_gid)) {
            // A player may not give a file away, nor put it in a group of others: it stays
            // theirs.
        }
        if (TFileError error = posix::Fchmod(file, like->st_mode & 0777)) return error;
    }
    return WriteAll(file, bytes);
}

TFileError SyncAndClose(TFileHandle& file) {
    if (TFileError error = posix::Fsync(file)) return error;
    return file.Close();
}

TFileBytes ReadOpenFile(const TFileHandle& file, std::size_t limit) {
    struct stat status {};
    if (TFileError error = posix::Fstat(file, status)) return Failed(std::move(error));
    if (!S_ISREG(status.st_mode)) return Failed(NotRegular(TCall::Fstat, file.Path(), status));
    const auto size = static_cast<std::size_t>(status.st_size);
    if (size > limit) return Failed(SystemError(TCall::Fstat, file.Path(), EFBIG));

    // Room for one byte more than the file says it holds shows a file that grew meanwhile.
    TFileBytes read{std::string(size + 1, '\0'), {}};
    std::size_t total = 0;
    for (;;) {
        if (total == read.Bytes.size()) {
            if (total > limit) return Failed(SystemError(TCall::Read, file.Path(), EFBIG));
            read.Bytes.resize(std::min(2 * total, limit + 1));
        }
        std::size_t got = 0;
        if (TFileError error =
                posix::Read(file, read.Bytes.data() + total, read.Bytes.size() - total, got))
            return Failed(std::move(error));
        if (got == 0) break;
        total += got;
    }
    if (total > limit) return Failed(SystemError(TCall::Read, file.Path(), EFBIG));
    read.Bytes.resize(total);
    return read;
}

bool NothingAt(const std::string& path) {
    struct stat status {};
    return posix::FstatAt(AT_FDCWD, path, status, AT_SYMLINK_NOFOLLOW).Missing();
}

TFileBytes ReadRegularFile(int folder, const std::string& path, std::size_t limit) {
    // Opened first, without waiting (a pipe no one writes, or a device, opens at once), and
    // only then looked at: a name cannot turn into a pipe between a look and an open.
    TFileHandle file;
    if (TFileError error =
            posix::OpenAt(folder, path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, file)) {
        // A socket, or a device without its hardware, cannot be opened at all.
        if (error.Errno == ENXIO) error.Reason = NotARegularFile;
        return Failed(std::move(error));
    }
    return ReadOpenFile(file, limit);
}

TFoundFile ReadFirstPresent(const std::vector<std::string>& paths, std::size_t limit) {
    for (const std::string& path : paths) {
        TFileBytes file = ReadRegularFile(AT_FDCWD, path, limit);
        // Looked at only after a failed open: what is not there is passed over.
        if (!file.Error.Missing() || !NothingAt(path)) return {path, std::move(file)};
    }
    return {{}, Failed(SystemError(TCall::OpenAt, {}, ENOENT))};
}
