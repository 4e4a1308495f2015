// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/FileWriter.h"

#include "files/FileTransaction.h"
#include "files/FolderLock.h"

#include <utility>
#include <vector>

namespace {

// Writes, keeps and stages everything, and commits the save.
TFileError Prepare(TFileTransaction& save, std::span<const TFileContent> files, std::size_t limit) {
    if (TFileError error = save.Begin()) return error;
    for (std::size_t i = 0; i < files.size(); ++i)
        if (TFileError error = save.Keep(i, limit)) return error;
    for (std::size_t i = 0; i < files.size(); ++i)
        if (TFileError error = save.Stage(i, files[i].Bytes)) return error;
    return save.Commit();
}

} // namespace

TFileError WriteFilesTogether(const std::string& folder, std::span<const TFileContent> files,
                              std::size_t limit) {
    const TFolderLock lock(folder);
    if (lock.Error()) return lock.Error().For(files.front().Name);
    TFileError failure;
    for (TFileTransaction& unfinished : TFileTransaction::Unfinished(lock.Folder(), failure))
        if (TFileError error = unfinished.Recover()) failure = std::move(error);
    if (failure) return failure.For(files.front().Name);

    std::vector<TFileTransaction::TFile> targets;
    for (const TFileContent& file : files) {
        TFileTransaction::TFile& target = targets.emplace_back();
        target.Name = file.Name;
        TFileError error = FindSaveTarget(lock.Folder(), file.Name, target.Target);
        if (!error) error = CheckReplaceable(lock.Folder(), target.Target);
        if (error) return error.For(file.Name);
    }

    TFileTransaction save(lock.Folder(), std::move(targets));
    TFileError failed = Prepare(save, files, limit);
    if (!failed) failed = save.MoveIn();
    if (failed) {
        save.Abandon();
        return failed;
    }
    // The save is complete: what the clean-up leaves, the next save or load removes.
    save.Finish();
    return {};
}
