// SPDX-License-Identifier: GPL-3.0-or-later
// Every call the file library makes to the system goes through here, one function each, so that
// a test can fail any of them (SetCallHook); and the descriptors they give, closed when they go.
// Each retries what a signal interrupted, and reports a failure as the library's one error,
// naming the path the call was given (or the one its open file was opened under).
#pragma once

#include "files/FileError.h"

#include <dirent.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

class TFolderListing;
namespace posix {
TFileError OpenListing(int folder, const std::string& path, TFolderListing& listing);
TFileError ReadListing(TFolderListing& listing, const char*& name);
} // namespace posix

// An open file descriptor and the path it was opened under, closed when it goes.
class TFileHandle {
public:
    TFileHandle() = default;
    explicit TFileHandle(int descriptor, std::string path = {});
    ~TFileHandle();
    TFileHandle(TFileHandle&& other) noexcept;
    TFileHandle& operator=(TFileHandle&& other) noexcept;

    int Get() const { return descriptor; }
    bool IsOpen() const { return descriptor >= 0; }
    const std::string& Path() const { return path; }
    // Closes it now: the error the close reported, if any (some file systems report a failed
    // write only here). The descriptor is released either way, as Linux releases it.
    TFileError Close();

private:
    int descriptor = -1;
    std::string path;
};

// An open folder's entries, read one at a time; closed when it goes.
class TFolderListing {
public:
    TFolderListing() = default;
    ~TFolderListing();
    TFolderListing(TFolderListing&&) = delete;

private:
    friend TFileError posix::OpenListing(int, const std::string&, TFolderListing&);
    friend TFileError posix::ReadListing(TFolderListing&, const char*&);
    DIR* entries = nullptr;
    std::string path;
};

// A call as the hook sees it, before it is made.
struct TCallSite {
    TCall Call;
    // The path the call names (relative to its folder, or absolute), the path its open file or
    // folder was opened under, or for getenv the variable's name.
    std::string_view Path;
    // Where a rename or a link leads.
    std::string_view To = {};
    // The flags of an open.
    int Flags = 0;
};

// For tests, as SQLite's table of system calls is: a function that the library asks before
// each of its calls. A non-zero answer makes the call fail with that error number without being
// made, as if the system had refused it (a close still releases its descriptor; a getenv finds
// no variable). What the hook itself calls is not put to it. Nothing asks by default; an empty
// hook removes the one set.
using TCallHook = std::function<int(const TCallSite& site)>;
void SetCallHook(TCallHook hook);

namespace posix {

// The calls. An open or an opened listing is put in `file` or `listing` only when it succeeds.
TFileError OpenAt(int folder, const std::string& path, int flags, TFileHandle& file,
                  mode_t mode = 0);
// Reads at most `size` bytes: how many came is in `got`, 0 at the end of the file.
TFileError Read(const TFileHandle& file, char* into, std::size_t size, std::size_t& got);
// Writes some of the bytes, at least one: how many is in `written`.
TFileError Write(const TFileHandle& file, std::string_view bytes, std::size_t& written);
TFileError Fsync(const TFileHandle& file);
TFileError Fstat(const TFileHandle& file, struct stat& status);
TFileError FstatAt(int folder, const std::string& path, struct stat& status, int flags);
TFileError RenameAt(int folder, const std::string& from, const std::string& to);
TFileError LinkAt(int folder, const std::string& from, const std::string& to);
TFileError UnlinkAt(int folder, const std::string& path);
// The whole target of a symbolic link, however long.
TFileError ReadLinkAt(int folder, const std::string& path, std::string& target);
TFileError Fchown(const TFileHandle& file, uid_t owner, gid_t group);
TFileError Fchmod(const TFileHandle& file, mode_t mode);
TFileError Flock(const TFileHandle& file, int operation);
TFileError MkdirAt(int folder, const std::string& path, mode_t mode);
TFileError Chdir(const std::string& path);
// Opens a folder for reading its entries (openat, then fdopendir).
TFileError OpenListing(int folder, const std::string& path, TFolderListing& listing);
// The next entry's name; null after the last one.
TFileError ReadListing(TFolderListing& listing, const char*& name);
// The environment variable's value; null when there is none.
const char* GetEnv(const char* name);
// The user the program runs as. It cannot fail, and is not put to the hook.
uid_t Geteuid();

} // namespace posix
