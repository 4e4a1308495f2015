// SPDX-License-Identifier: GPL-3.0-or-later
#include "vcl/FileWriter.h"

#include "vcl/Exceptions.h"
#include "vcl/FileTransaction.h"
#include "vcl/FolderLock.h"

#include <vector>

namespace {

[[noreturn]] void Fail(const std::string& name, const std::string& reason) {
    throw EFCreateError("Could not save \"" + name + "\": " + reason + ".");
}

// Writes, keeps and stages everything, and commits the save.
TStepFailure Prepare(TFileTransaction& save, std::span<const TFileContent> files,
                     std::size_t limit) {
    // The record comes first, so that all later files are listed in it.
    if (TStepFailure failure = save.Begin()) return failure;
    for (std::size_t i = 0; i < files.size(); ++i)
        if (TStepFailure failure = save.Keep(i, limit)) return failure;
    for (std::size_t i = 0; i < files.size(); ++i)
        if (TStepFailure failure = save.Stage(i, files[i].Bytes)) return failure;
    return save.Commit();
}

} // namespace

TFileStepHook& FileStepHook() {
    // One hook for the whole program, empty until set; the transaction's steps consult it.
    static TFileStepHook hook;
    return hook;
}

void WriteFilesTogether(const std::string& folder, std::span<const TFileContent> files,
                        std::size_t limit) {
    // Held to the end of the function, over the recovery and the save alike.
    const TFolderLock lock(folder);
    if (!lock.Failure().empty()) Fail(files.front().Name, lock.Failure());
    std::string failure;
    // Earlier saves are completed or undone first. One that cannot be stops this save, though the
    // others are still tried; the last reason is reported.
    for (TFileTransaction& unfinished : TFileTransaction::Unfinished(lock.Folder(), failure))
        if (std::string reason = unfinished.Recover(); !reason.empty()) failure = reason;
    if (!failure.empty()) Fail(files.front().Name, failure);

    std::vector<TFileTransaction::TFile> targets;
    // All targets are checked before anything is made, so a refusal here leaves nothing to undo.
    for (const TFileContent& file : files) {
        TFileTransaction::TFile& target = targets.emplace_back();
        target.Name = file.Name;
        std::string reason = FindSaveTarget(lock.Folder(), file.Name, target.Target);
        if (reason.empty()) reason = CheckReplaceable(lock.Folder(), target.Target);
        if (!reason.empty()) Fail(file.Name, reason);
    }

    TFileTransaction save(lock.Folder(), std::move(targets));
    TStepFailure failed = Prepare(save, files, limit);
    if (!failed) failed = save.MoveIn();
    if (failed) {
        // Must come before Fail, which throws.
        save.Abandon();
        // A failure of the whole save has index 0 and so names the first file.
        Fail(files[failed.File].Name, failed.Reason);
    }
    // The save is complete: what the clean-up leaves, the next save or load removes.
    save.Finish();
}
