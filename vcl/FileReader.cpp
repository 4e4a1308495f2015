// SPDX-License-Identifier: GPL-3.0-or-later
#include "vcl/FileReader.h"

#include "files/PosixFile.h"
#include "vcl/Exceptions.h"
#include "vcl/FileTransaction.h"
#include "vcl/FolderLock.h"

#include <optional>

namespace {

[[noreturn]] void Fail(const std::string& name, const std::string& reason) {
    throw EFOpenError("Could not load \"" + name + "\": " + reason + ".");
}

} // namespace

std::vector<std::string> ReadFilesTogether(const std::string& folder,
                                           std::span<const std::string> names, std::size_t limit) {
    // Held until the function returns, so the recovery and all the reads see one state of the
    // folder.
    const TFolderLock lock(folder);
    // A failure of the whole folder is reported against the first name, so names must not be
    // empty.
    if (!lock.Failure().empty()) Fail(names.front(), lock.Failure());
    std::string failure;
    std::vector<TFileTransaction> unfinished = TFileTransaction::Unfinished(lock.Folder(), failure);
    if (!failure.empty()) Fail(names.front(), failure);
    // What could not be finished stays, to be read as it will be.
    std::erase_if(unfinished, [](TFileTransaction& save) { return save.Recover().empty(); });

    std::vector<std::string> contents;
    for (const std::string& name : names) {
        // A name stands for itself unless an unfinished save lists it. The first such save
        // decides: it gives the path that holds the content the save will leave, or nothing when
        // it will leave no file, which ends the reading like a missing file.
        std::optional<std::string> path = name;
        for (const TFileTransaction& save : unfinished)
            if (save.Writes(name)) {
                path = save.ContentOf(name);
                break;
            }
        if (!path) break;
        TFileBytes read = ReadRegularFile(lock.Folder(), *path, limit);
        if (read.Result == TFileBytes::Absent) break;
        if (read.Result != TFileBytes::Read) Fail(name, read.Reason);
        contents.push_back(std::move(read.Bytes));
    }
    return contents;
}
