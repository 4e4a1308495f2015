// SPDX-License-Identifier: GPL-3.0-or-later
// A folder, open and locked against every other save and load in it for as long as the lock
// lives: two windows started in one folder take turns and never interleave.
#pragma once

#include "files/FileError.h"
#include "files/SystemCalls.h"

#include <string>

class TFolderLock {
public:
    // Opens the folder (a path, "." for the working directory) and takes its lock; when
    // another holds it, tries again for half a second at most, so that the window never
    // freezes.
    explicit TFolderLock(const std::string& path);

    // Nothing when the folder is locked; otherwise why it is not.
    const TFileError& Error() const { return error; }
    // The open folder, which every path of a save or load is taken from.
    int Folder() const { return folder.Get(); }

private:
    TFileHandle folder;
    TFileError error;
};
