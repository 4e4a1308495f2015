// SPDX-License-Identifier: GPL-3.0-or-later
// Whole files and folders through the system's own calls: paths are the system's bytes,
// unchanged, every result is checked, and nothing ever waits on a pipe or a device.
#pragma once

#include "files/FileError.h"
#include "files/SystemCalls.h"

#include <sys/stat.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Writes every byte, in as many calls as it takes.
TFileError WriteAll(const TFileHandle& file, std::string_view bytes);

// Makes the names last made, renamed or removed in a folder (a path relative to the open
// folder `folder`, or absolute) last on the disk.
TFileError SyncFolder(int folder, const std::string& path);

// Creates a file that must not exist yet (never through a link) with ordinary read and write
// permission, and writes the bytes into it. Where `like` is given, the new file takes that
// file's owner and group where the player may give them, and its permissions. The file is
// left open for the caller to sync.
TFileError WriteNewFile(int folder, const std::string& path, std::string_view bytes,
                        const struct stat* like, TFileHandle& file);

// Syncs a written file to the disk and closes it.
TFileError SyncAndClose(TFileHandle& file);

// The bytes of a regular file, read through any link but never from a pipe or a device:
// those are opened without waiting, if at all, and left unread.
struct TFileBytes {
    std::string Bytes;
    // Why it was not read: nothing is at the name (Missing), it is larger than the limit
    // (TooLarge), or something is there that could not be read: not a regular file, not to be
    // opened (a permission the player lacks), or a read that failed. Nothing when it was read.
    TFileError Error;
};

// Reads a file of at most `limit` bytes; a larger one is TooLarge and is not read. `folder` is
// an open folder, or AT_FDCWD for the working directory. The name is opened first, without
// waiting, and what was opened is then looked at: a pipe, a device, a socket or a folder
// is refused, unread, and a name can never turn into a pipe between a look and an open.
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
