// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/FileWriter.h"

#include "files/FileTransaction.h"
#include "files/SystemCalls.h"

#include <fcntl.h>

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
    return WriteFilesTogether(lock, files, limit);
}

TFileError WriteFilesTogether(const TFolderLock& lock, std::span<const TFileContent> files,
                              std::size_t limit) {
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

TFileError ReplaceFile(const std::string& path, std::string_view bytes) {
    const std::size_t slash = path.rfind('/');
    const std::string folderPath = slash == std::string::npos ? "."
                                   : slash == 0               ? "/"
                                                              : path.substr(0, slash);
    TFileTransaction::TFile file{path.substr(slash + 1), {}};
    // A path that ends in a slash names a folder.
    if (file.Name.empty()) return SystemError(TCall::OpenAt, path, EISDIR);
    TFileHandle folder;
    TFileError error =
        posix::OpenAt(AT_FDCWD, folderPath, O_RDONLY | O_DIRECTORY | O_CLOEXEC, folder);
    if (!error) error = FindSaveTarget(folder.Get(), file.Name, file.Target);
    if (!error) error = CheckReplaceable(folder.Get(), file.Target);
    if (error) return error.For(path);

    // One file needs neither the record nor the kept old file of a save of several: its rename
    // is the one step that replaces it.
    TFileTransaction replace(folder.Get(), {std::move(file)});
    error = replace.Stage(0, bytes);
    if (!error) error = replace.MoveIn();
    if (error) replace.Abandon();
    return error ? error.For(path) : error;
}
