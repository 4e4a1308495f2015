// SPDX-License-Identifier: GPL-3.0-or-later
// Files and folders through the system's own calls: paths are the system's bytes, unchanged,
// every result is checked, and nothing ever waits on a pipe or a device.
#pragma once

#include <sys/stat.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// An open file descriptor, closed when it goes.
class TFileHandle {
public:
    TFileHandle() = default;
    explicit TFileHandle(int descriptor) : descriptor(descriptor) {}
    ~TFileHandle();
    TFileHandle(TFileHandle&& other) noexcept : descriptor(std::exchange(other.descriptor, -1)) {}
    TFileHandle& operator=(TFileHandle&& other) noexcept;

    int Get() const { return descriptor; }
    bool IsOpen() const { return descriptor >= 0; }
    // Closes it now: 0, or the error the close reported (some file systems report a failed
    // write only here).
    int Close();

private:
    int descriptor = -1;
};

// The system's text for an error number, such as "No space left on device".
std::string ErrorText(int error);

// Writes every byte, in as many calls as it takes: 0, or the error number.
int WriteAll(int descriptor, std::string_view bytes);

// Makes the names last made, renamed or removed in a folder (a path relative to the open
// folder `folder`, or absolute) last on the disk: empty, or the reason it failed.
std::string SyncFolder(int folder, const std::string& path);

// Creates a file that must not exist yet (never through a link) with ordinary read and write
// permission, and writes the bytes into it. Where `like` is given, the new file takes that
// file's owner and group where the player may give them, and its permissions. The file is
// left open for the caller to sync: empty, or the reason it failed.
std::string WriteNewFile(int folder, const std::string& path, std::string_view bytes,
                         const struct stat* like, TFileHandle& file);

// Syncs a written file to the disk and closes it: empty, or the reason it failed.
std::string SyncAndClose(TFileHandle& file);

// The bytes of a regular file, read through any link but never from a pipe or a device:
// those are opened without waiting, if at all, and left unread.
struct TFileBytes {
    // Absent: nothing is at the name (or a link there leads nowhere). Failed: something is,
    // but could not be read: not a regular file, not to be opened (a permission the player
    // lacks), or a read that failed.
    enum Outcome { Read, Absent, TooLarge, Failed } Result = Absent;
    std::string Bytes;
    // Why it was absent or failed, as the system says it ("Permission denied", "Is a
    // directory"), or NotARegularFile.
    std::string Reason;
};

// Reads a file of at most `limit` bytes; a larger one is TooLarge and is not read. `folder` is
// an open folder, or AT_FDCWD for the working directory. The name is opened first, without
// waiting, and what was opened is then looked at: a pipe, a device, a socket or a folder
// Failed, unread, and a name can never turn into a pipe between a look and an open.
TFileBytes ReadRegularFile(int folder, const std::string& path, std::size_t limit);

// The first of these paths under which anything at all exists (a file, a folder, a pipe, even
// a dangling link), read as ReadRegularFile reads it.
struct TFoundFile {
    // The path; empty when nothing exists under any of them.
    std::string Path;
    TFileBytes File;
};
TFoundFile ReadFirstPresent(const std::vector<std::string>& paths, std::size_t limit);

// Whether nothing at all exists under the path: no file, folder or link, not even a
// dangling one.
bool NothingAt(const std::string& path);

// Reads what an open regular file holds, at most `limit` bytes.
TFileBytes ReadOpenFile(const TFileHandle& file, std::size_t limit);

// The reason given for a file that is not a regular one (a pipe, a device, a socket).
extern const char* const NotARegularFile;
