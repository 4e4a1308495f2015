// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a set of files that WriteFilesTogether writes, as one unit.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

// Reads the files of a folder ("." for the working directory) in order, under the folder's
// lock, after finishing or undoing a save that was left unfinished. In a folder the player may
// not change, such a save stays as it is, and its files are read as it will leave them. Stops,
// saying nothing, at the first file that is missing, cannot be opened or is not a regular file
// (a pipe or a device is never waited on): the contents returned are those before it. Raises
// EFOpenError naming a file larger than `limit` bytes ("Could not load "abc.txt": File too
// large."), one that cannot be read, and a folder another save or load holds.
std::vector<std::string> ReadFilesTogether(const std::string& folder,
                                           std::span<const std::string> names, std::size_t limit);
