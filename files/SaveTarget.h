// SPDX-License-Identifier: GPL-3.0-or-later
// Where the content of a saved file lives: the name itself, or, when the name is the player's
// own symbolic link, the file the link leads to; and the names a save uses beside it.
#pragma once

#include "files/FileError.h"

#include <sys/stat.h>

#include <string>

struct TSaveTarget {
    // Relative to the save's folder, or absolute.
    std::string Path;
    bool Exists = false;
    // Of the file at Path, when it exists.
    struct stat Status {};

    // The folder Path lies in, for syncing it.
    std::string Folder() const;
    // A name of a save's own in that folder: ".<last part of Path>.<token>.<ending>".
    std::string Beside(const std::string& token, const std::string& ending) const;
};

// Follows a name of the open folder through the symbolic links that the player owns (made by
// the user the program runs as) to the file that takes its content. A link of another user is
// never followed.
TFileError FindSaveTarget(int folder, const std::string& name, TSaveTarget& target);

// Checks that an existing target is a regular file the player may write, as opening it for
// writing would: a read-only file, a folder, a pipe or a device is never replaced.
TFileError CheckReplaceable(int folder, TSaveTarget& target);

// The reason given for a symbolic link that someone else made.
extern const char* const OthersLink;
