// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/SystemCalls.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <utility>

namespace {

// The hook, and whether there is one: without one, a call costs one load more.
std::atomic<bool> hooked{false};
// Held while the hook runs as well as while it is replaced: hooks run one at a time, and
// SetCallHook waits for a running one. A hook must therefore not call SetCallHook itself.
std::mutex hookGuard;
TCallHook hook;
// Set while the hook runs on this thread: what it calls is not put to it.
thread_local bool inHook = false;

// The hook's answer for a call about to be made: 0 lets it be made.
int Refusal(const TCallSite& site) {
    // The test of inHook has to come before the lock: a call made by the hook would otherwise
    // lock, on the same thread, a mutex that is already held.
    if (!hooked.load(std::memory_order_acquire) || inHook) return 0;
    const std::lock_guard lock(hookGuard);
    // The hook may have been taken away between the load above and the lock.
    if (!hook) return 0;
    inHook = true;
    const int error = hook(site);
    inHook = false;
    return error;
}

// Makes a call unless the hook refuses it: its error, if any, named by the site's path. The
// call reports a failure as a negative result with errno set.
template <class Call> TFileError Made(const TCallSite& site, Call call) {
    // A refused call is never made, and the hook's answer is reported as if it were the system's
    // error number. Otherwise errno is read straight after the call, before anything can overwrite
    // it.
    int error = Refusal(site);
    if (error == 0 && call() < 0) error = errno;
    return error ? SystemError(site.Call, std::string(site.Path), error) : TFileError{};
}

// A call made again for as long as a signal interrupts it.
template <class Call> auto Uninterrupted(Call call) {
    // The hook is asked before this loop starts, so it sees one call however often a signal
    // interrupts it. On any other failure errno is left as it is for Made to read.
    for (;;) {
        const auto result = call();
        if (result >= 0 || errno != EINTR) return result;
    }
}

} // namespace

void SetCallHook(TCallHook next) {
    const std::lock_guard lock(hookGuard);
    hook = std::move(next);
    // Stored after the hook is in place; an empty hook turns the flag off again, and calls go back
    // to skipping the mutex.
    hooked.store(static_cast<bool>(hook), std::memory_order_release);
}

TFileHandle::TFileHandle(int descriptor, std::string path)
    : descriptor(descriptor), path(std::move(path)) {}

TFileHandle::~TFileHandle() {
    Close();
}

TFileHandle::TFileHandle(TFileHandle&& other) noexcept
    : descriptor(std::exchange(other.descriptor, -1)), path(std::move(other.path)) {}

TFileHandle& TFileHandle::operator=(TFileHandle&& other) noexcept {
    if (this != &other) {
        // What this handle held is closed first, and an error from that is dropped; a caller who
        // needs it calls Close before assigning.
        Close();
        descriptor = std::exchange(other.descriptor, -1);
        path = std::move(other.path);
    }
    return *this;
}

TFileError TFileHandle::Close() {
    if (descriptor < 0) return {};
    // A refusal here only decides what is reported: the descriptor is closed all the same, so a
    // hook that fails a close leaks nothing.
    const int refused = Refusal({TCall::Close, path});
    // Linux releases the descriptor even when close reports an error: never close it twice.
    const int closed = ::close(std::exchange(descriptor, -1));
    // A refusal wins over the result of the real close. EINTR counts as success, as the descriptor
    // is gone by then.
    const int error = refused ? refused : closed == 0 || errno == EINTR ? 0 : errno;
    return error ? SystemError(TCall::Close, path, error) : TFileError{};
}

TFolderListing::~TFolderListing() {
    if (!entries) return;
    // The hook is told of the close, but a destructor has nobody to report to, so its answer is
    // dropped. closedir also closes the descriptor that the listing was opened from.
    Refusal({TCall::Close, path});
    ::closedir(entries);
}

namespace posix {

TFileError OpenAt(int folder, const std::string& path, int flags, TFileHandle& file, mode_t mode) {
    int descriptor = -1;
    TFileError error = Made({TCall::OpenAt, path, {}, flags}, [&] {
        return descriptor = ::openat(folder, path.c_str(), flags, mode);
    });
    // The handle changes only on success; whatever it held before is closed by the assignment.
    if (!error) file = TFileHandle(descriptor, path);
    return error;
}

TFileError Read(const TFileHandle& file, char* into, std::size_t size, std::size_t& got) {
    // Zero with no error means the end of the file, so callers must look at the error before the
    // count.
    got = 0;
    return Made({TCall::Read, file.Path()}, [&] {
        const ssize_t read = Uninterrupted([&] { return ::read(file.Get(), into, size); });
        if (read > 0) got = static_cast<std::size_t>(read);
        return read;
    });
}

TFileError Write(const TFileHandle& file, std::string_view bytes, std::size_t& written) {
    // The system may take fewer bytes than it was given; the count tells the caller where to go
    // on.
    written = 0;
    return Made({TCall::Write, file.Path()}, [&] {
        const ssize_t wrote =
            Uninterrupted([&] { return ::write(file.Get(), bytes.data(), bytes.size()); });
        if (wrote > 0) written = static_cast<std::size_t>(wrote);
        return wrote;
    });
}

TFileError Fsync(const TFileHandle& file) {
    return Made({TCall::Fsync, file.Path()}, [&] { return ::fsync(file.Get()); });
}

TFileError Fstat(const TFileHandle& file, struct stat& status) {
    return Made({TCall::Fstat, file.Path()}, [&] { return ::fstat(file.Get(), &status); });
}

TFileError FstatAt(int folder, const std::string& path, struct stat& status, int flags) {
    return Made({TCall::FstatAt, path},
                [&] { return ::fstatat(folder, path.c_str(), &status, flags); });
}

TFileError RenameAt(int folder, const std::string& from, const std::string& to) {
    // Both names are taken from the same open folder, and an error names the old one. A file
    // already at the new name is replaced in one step.
    return Made({TCall::RenameAt, from, to},
                [&] { return ::renameat(folder, from.c_str(), folder, to.c_str()); });
}

TFileError LinkAt(int folder, const std::string& from, const std::string& to) {
    // Unlike a rename, this fails with EEXIST when the new name is taken. With flags 0, a symbolic
    // link is itself linked and not followed.
    return Made({TCall::LinkAt, from, to},
                [&] { return ::linkat(folder, from.c_str(), folder, to.c_str(), 0); });
}

TFileError UnlinkAt(int folder, const std::string& path) {
    return Made({TCall::UnlinkAt, path}, [&] { return ::unlinkat(folder, path.c_str(), 0); });
}

TFileError ReadLinkAt(int folder, const std::string& path, std::string& target) {
    target.assign(256, '\0');
    return Made({TCall::ReadLinkAt, path}, [&] {
        for (;;) {
            const ssize_t length = ::readlinkat(folder, path.c_str(), target.data(), target.size());
            if (length < 0) return length;
            // readlinkat cuts a long target without saying so, so a full buffer may hold only part
            // of it. A target of 255 bytes fits the first buffer of 256; one of 256 bytes fills it
            // and is read again into 512.
            if (static_cast<std::size_t>(length) < target.size()) {
                target.resize(static_cast<std::size_t>(length));
                return length;
            }
            target.resize(target.size() * 2);
        }
    });
}

TFileError Fchown(const TFileHandle& file, uid_t owner, gid_t group) {
    return Made({TCall::Fchown, file.Path()}, [&] { return ::fchown(file.Get(), owner, group); });
}

TFileError Fchmod(const TFileHandle& file, mode_t mode) {
    return Made({TCall::Fchmod, file.Path()}, [&] { return ::fchmod(file.Get(), mode); });
}

TFileError Flock(const TFileHandle& file, int operation) {
    // With LOCK_NB, a lock held elsewhere comes back at once as EWOULDBLOCK, which is not retried
    // here.
    return Made({TCall::Flock, file.Path()},
                [&] { return Uninterrupted([&] { return ::flock(file.Get(), operation); }); });
}

TFileError MkdirAt(int folder, const std::string& path, mode_t mode) {
    return Made({TCall::MkdirAt, path}, [&] { return ::mkdirat(folder, path.c_str(), mode); });
}

TFileError Chdir(const std::string& path) {
    return Made({TCall::Chdir, path}, [&] { return ::chdir(path.c_str()); });
}

TFileError OpenListing(int folder, const std::string& path, TFolderListing& listing) {
    const int flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
    int descriptor = -1;
    // Opening goes in two steps, each put to the hook by itself, so either can be made to fail.
    // Once fdopendir succeeds, the descriptor belongs to the listing.
    if (TFileError error = Made({TCall::OpenAt, path, {}, flags},
                                [&] { return descriptor = ::openat(folder, path.c_str(), flags); }))
        return error;
    DIR* entries = nullptr;
    TFileError error = Made({TCall::FdOpenDir, path}, [&] {
        entries = ::fdopendir(descriptor);
        return entries ? 0 : -1;
    });
    // Without a listing the descriptor is the caller's no more: it goes.
    if (error) TFileHandle(descriptor, path).Close();
    // After a failed fdopendir this is null, which the destructor takes as nothing to close.
    listing.entries = entries;
    listing.path = path;
    return error;
}

TFileError ReadListing(TFolderListing& listing, const char*& name) {
    const dirent* entry = nullptr;
    TFileError error = Made({TCall::ReadDir, listing.path}, [&] {
        // readdir returns null both at the end and on an error, and only an error sets errno, so
        // it is cleared first.
        errno = 0;
        entry = ::readdir(listing.entries);
        return entry || errno == 0 ? 0 : -1;
    });
    // Null without an error marks the end of the listing. The name lies in the listing's own
    // memory and may be overwritten by the next read, so a caller who keeps it must copy it.
    name = entry ? entry->d_name : nullptr;
    return error;
}

const char* GetEnv(const char* name) {
    // A refusal makes the variable look unset; the error number itself is lost.
    return Refusal({TCall::GetEnv, name}) ? nullptr : std::getenv(name);
}

uid_t Geteuid() {
    // Cannot fail, so it is not put to the hook.
    return ::geteuid();
}

} // namespace posix
