// Files named by the system's bytes: POSIX calls on the path as it is, with no conversion to
// text that could change a byte of a name that is not UTF-8.
#pragma once

#include <optional>
#include <string>

// Whether nothing at all exists under the path: no file, folder or link, not even a
// dangling one.
bool NothingAt(const std::string& path);

// The whole content of a regular file, following links; nothing when the path names no
// regular file or the file cannot be opened or read.
std::optional<std::string> ReadRegularFile(const std::string& path);
