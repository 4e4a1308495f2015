// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a set of files that WriteFilesTogether writes, as one unit.
#pragma once

#include "files/FileError.h"
#include "files/FolderLock.h"

#include <cstddef>
#include <span>
#include <string>
#include <vector>

struct TFilesRead {
    // The contents of the files in order, up to the first that is missing.
    std::vector<std::string> Contents;
    // Why the files could not be read; nothing when they were.
    TFileError Error;
};

// Reads the files of a folder ("." for the working directory) in order, under the folder's
// lock, after finishing or undoing a save that was left unfinished. In a folder the player may
// not change, such a save stays as it is, and its files are read as it will leave them. Stops,
// saying nothing, at the first file that is missing. Fails naming the file by its name here and
// the reason for one that is there but cannot be read ("abc.txt", "Permission denied"), is not
// a regular file (a pipe or a device is never waited on: "not a regular file"; a folder: "Is a
// directory") or is larger than `limit` bytes ("File too large"), and for a folder another
// save or load holds.
TFilesRead ReadFilesTogether(const std::string& folder, std::span<const std::string> names,
                             std::size_t limit);
// The same in a folder whose lock the caller holds, so that it can write the files back under
// the same hold (see WriteFilesTogether) and no other save comes between.
TFilesRead ReadFilesTogether(const TFolderLock& lock, std::span<const std::string> names,
                             std::size_t limit);
