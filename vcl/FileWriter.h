// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a set of files of a folder as one unit: either every file gets its new
// content, or none does, whatever fails and even when the program is stopped half-way.
#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string>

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
// more than `limit` bytes does not get: it is then refused. Raises EFCreateError naming the file
// that could not be saved and why ("Could not save "abc.txt": No space left on device."); the files
// are then as they were before.
void WriteFilesTogether(const std::string& folder, std::span<const TFileContent> files,
                        std::size_t limit);

// For tests: called before each step of a save with the step's name, the file it concerns
// (empty for a step of the whole save) and the path it makes, renames or removes. A non-zero
// result makes the step fail with that error number, as if the system had refused it. The
// steps: "mark" (the record of the save is made), "keep" (an old file is linked to its backup
// name), "write" and "sync" (a staged file), "commit" (the record says all are complete),
// "replace" (a staged file is renamed into place), "finish" (the backups and the record go),
// and for a failed save "undo" and "restore" (an old file goes back).
using TFileStepHook =
    std::function<int(const std::string& step, const std::string& file, const std::string& path)>;
TFileStepHook& FileStepHook();
