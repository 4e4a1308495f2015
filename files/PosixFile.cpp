// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/PosixFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

const char* const NotARegularFile = "not a regular file";

namespace {

// Why a file that is there but is not a regular one is not read: a folder as the system says
// it, anything else (a pipe, a device, a socket) as not a regular file.
std::string NotRegularReason(const struct stat& status) {
    return S_ISDIR(status.st_mode) ? ErrorText(EISDIR) : NotARegularFile;
}

// A file that could not be looked at or opened: absent when nothing is at its name, refused
// for any other reason, such as a permission the player lacks.
TFileBytes NotOpened(int error) {
    return {error == ENOENT ? TFileBytes::Absent : TFileBytes::Failed, {}, ErrorText(error)};
}

} // namespace

TFileHandle::~TFileHandle() {
    Close();
}

TFileHandle& TFileHandle::operator=(TFileHandle&& other) noexcept {
    if (this != &other) {
        Close();
        descriptor = std::exchange(other.descriptor, -1);
    }
    return *this;
}

int TFileHandle::Close() {
    if (descriptor < 0) return 0;
    // Linux closes the descriptor even when close reports an error: never close it twice.
    const int closed = ::close(std::exchange(descriptor, -1));
    return closed == 0 || errno == EINTR ? 0 : errno;
}

std::string ErrorText(int error) {
    return std::generic_category().message(error);
}

int WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

std::string SyncFolder(int folder, const std::string& path) {
    const TFileHandle opened(::openat(folder, path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!opened.IsOpen()) return ErrorText(errno);
    return ::fsync(opened.Get()) == 0 ? std::string() : ErrorText(errno);
}

std::string WriteNewFile(int folder, const std::string& path, std::string_view bytes,
                         const struct stat* like, TFileHandle& file) {
    file = TFileHandle(::openat(folder, path.c_str(),
                                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC,
                                0666));
    if (!file.IsOpen()) return ErrorText(errno);
    if (like) {
        if (::fchown(file.Get(), like->st_uid, like->st_gid) != 0 &&
            ::fchown(file.Get(), static_cast<uid_t>(-1), like->st_gid) != 0) {
            // A player may not give a file away, nor put it in a group of others: it stays
            // theirs.
        }
        if (::fchmod(file.Get(), like->st_mode & 0777) != 0) return ErrorText(errno);
    }
    if (const int error = WriteAll(file.Get(), bytes)) return ErrorText(error);
    return {};
}

std::string SyncAndClose(TFileHandle& file) {
    if (::fsync(file.Get()) != 0) return ErrorText(errno);
    if (const int error = file.Close()) return ErrorText(error);
    return {};
}

TFileBytes ReadOpenFile(const TFileHandle& file, std::size_t limit) {
    struct stat status {};
    if (::fstat(file.Get(), &status) != 0) return {TFileBytes::Failed, {}, ErrorText(errno)};
    if (!S_ISREG(status.st_mode)) return {TFileBytes::Failed, {}, NotRegularReason(status)};
    const auto size = static_cast<std::size_t>(status.st_size);
    if (size > limit) return {TFileBytes::TooLarge, {}, ErrorText(EFBIG)};

    // Room for one byte more than the file says it holds shows a file that grew meanwhile.
    TFileBytes read{TFileBytes::Read, std::string(size + 1, '\0'), {}};
    std::size_t total = 0;
    for (;;) {
        if (total == read.Bytes.size()) {
            if (total > limit) return {TFileBytes::TooLarge, {}, ErrorText(EFBIG)};
            read.Bytes.resize(std::min(2 * total, limit + 1));
        }
        const ssize_t got =
            ::read(file.Get(), read.Bytes.data() + total, read.Bytes.size() - total);
        if (got < 0) {
            if (errno == EINTR) continue;
            return {TFileBytes::Failed, {}, ErrorText(errno)};
        }
        if (got == 0) break;
        total += static_cast<std::size_t>(got);
    }
    if (total > limit) return {TFileBytes::TooLarge, {}, ErrorText(EFBIG)};
    read.Bytes.resize(total);
    return read;
}

bool NothingAt(const std::string& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) != 0 && errno == ENOENT;
}

TFileBytes ReadRegularFile(int folder, const std::string& path, std::size_t limit) {
    // Opened first, without waiting (a pipe no one writes, or a device, opens at once), and
    // only then looked at: a name cannot turn into a pipe between a look and an open.
    const TFileHandle file(
        ::openat(folder, path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    // A socket, or a device without its hardware, cannot be opened at all.
    if (!file.IsOpen())
        return errno == ENXIO ? TFileBytes{TFileBytes::Failed, {}, NotARegularFile}
                              : NotOpened(errno);
    return ReadOpenFile(file, limit);
}

TFoundFile ReadFirstPresent(const std::vector<std::string>& paths, std::size_t limit) {
    for (const std::string& path : paths) {
        TFileBytes file = ReadRegularFile(AT_FDCWD, path, limit);
        // Looked at only after a failed open: what is not there is passed over.
        if (file.Result != TFileBytes::Absent || !NothingAt(path)) return {path, std::move(file)};
    }
    return {{}, {TFileBytes::Absent, {}, ErrorText(ENOENT)}};
}
