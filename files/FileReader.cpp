// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/FileReader.h"

#include "files/FileTransaction.h"
#include "files/PosixFile.h"

#include <optional>
#include <utility>

// Reads a list of files as one saved state. Under the folder's lock it first lets the saves left
// behind recover; one that cannot is asked, for each name it writes, which path holds the content
// that counts. `names` must not be empty, since errors of the folder are reported under its first
// name.
TFilesRead ReadFilesTogether(const std::string& folder, std::span<const std::string> names,
                             std::size_t limit) {
    const TFolderLock lock(folder);
    if (lock.Error()) return {{}, lock.Error().For(names.front())};
    return ReadFilesTogether(lock, names, limit);
}

TFilesRead ReadFilesTogether(const TFolderLock& lock, std::span<const std::string> names,
                             std::size_t limit) {
    TFileError failure;
    std::vector<TFileTransaction> unfinished = TFileTransaction::Unfinished(lock.Folder(), failure);
    if (failure) return {{}, failure.For(names.front())};
    // What could not be finished stays, to be read as it will be.
    std::erase_if(unfinished, [](TFileTransaction& save) { return !save.Recover(); });

    TFilesRead read;
    for (const std::string& name : names) {
        std::optional<std::string> path = name;
        for (const TFileTransaction& save : unfinished)
            if (save.Writes(name)) {
                // The first unfinished save that writes the name decides. No path means that
                // undoing the save would leave no such file, so reading ends as for a missing one.
                path = save.ContentOf(name);
                break;
            }
        if (!path) break;
        TFileBytes file = ReadRegularFile(lock.Folder(), *path, limit);
        if (file.Error.Missing()) break;
        // Unlike a missing file, a failure also drops the contents already read.
        if (file.Error) return {{}, file.Error.For(name)};
        read.Contents.push_back(std::move(file.Bytes));
    }
    return read;
}
