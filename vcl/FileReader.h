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
// saying nothing, at the first file that is missing: the contents returned are those before
// it. Raises EFOpenError naming the file and the reason for one that is there but cannot be
// read ("Could not load "abc.txt": Permission denied."), is not a regular file (a pipe or a
// device is never waited on: "not a regular file"; a folder: "Is a directory") or is larger
// than `limit` bytes ("File too large"), and for a folder another save or load holds.
std::vector<std::string> ReadFilesTogether(const std::string& folder,
                                           std::span<const std::string> names, std::size_t limit);
