// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a set of files of a folder as one unit: either every file gets its new
// content, or none does, whatever fails and even when the program is stopped half-way; and
// one file, replaced in one step.
#pragma once

#include "files/FileError.h"
#include "files/FolderLock.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

struct TFileContent {
    std::string Name;
    std::string Bytes;
};

// Replaces the files of a folder ("." for the working directory) with the new contents, in the
// given order, under the folder's lock. A save that an earlier one left unfinished is finished
// or undone first. Each file keeps its permissions (and its owner and group where the player
// may give them); a name that is the player's own symbolic link keeps the link, and its target
// gets the content. A file that cannot be opened for writing, is not a regular file, or is a
// link of another user, is refused before anything is written. An old file is kept until the
// save is done by a hard link, or where the file system has none by a copy, which a file of
// more than `limit` bytes does not get: it is then refused. An error names the file that could
// not be saved by its name here ("abc.txt") and says why ("No space left on device"); the files
// are then as they were before.
TFileError WriteFilesTogether(const std::string& folder, std::span<const TFileContent> files,
                              std::size_t limit);
// The same in a folder whose lock the caller holds: after a ReadFilesTogether under the same
// hold, what is written is a change of what was read that no other save can come between.
TFileError WriteFilesTogether(const TFolderLock& lock, std::span<const TFileContent> files,
                              std::size_t limit);

// Replaces the file at a path (relative to the working directory, or absolute) with the bytes in
// one step, without the folder's lock, for a file in a folder the player chose and other
// programs share: the bytes go to a new file beside it, in the same folder under a name of its
// own (".<name>.<token>.new"), which is synced and renamed over it, and the folder is synced.
// Whatever stops it, the old file or the new one is there, never a part of either, and at
// worst the new one under its own name beside it. As WriteFilesTogether does, it keeps the
// file's permissions and the player's own link, and refuses a file that cannot be opened for
// writing, is not a regular file, or is a link of another user, before anything is written; a
// write that fails removes what it wrote. An error names the file by the path.
TFileError ReplaceFile(const std::string& path, std::string_view bytes);
