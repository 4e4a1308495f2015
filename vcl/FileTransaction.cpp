// SPDX-License-Identifier: GPL-3.0-or-later
#include "vcl/FileTransaction.h"

#include "files/PosixFile.h"
#include "vcl/FileWriter.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <random>

namespace {

// Indexed by State's value, and a found name's position is cast back to State, so the order must
// match the enumeration.
constexpr const char* StateNames[] = {"pending", "commit", "undo"};
// 64 bits at four bits a digit.
constexpr std::size_t TokenLength = 16;
// A record lists a few names: anything larger is no record of a save.
constexpr std::size_t LargestRecord = 64 * 1024;
// The file index of a step of the whole save.
constexpr std::size_t WholeSave = static_cast<std::size_t>(-1);

// Sixteen random hexadecimal digits: names that no other save uses.
std::string NewToken() {
    std::random_device random;
    // Two 32-bit draws fill the 64 bits. The format pads with zeros, so a small value still gives
    // the full length that IsToken demands.
    const std::uint64_t value = (std::uint64_t{random()} << 32) | random();
    char text[TokenLength + 1];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

bool IsToken(std::string_view text) {
    return text.size() == TokenLength && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

} // namespace

// A new save, not yet on the disk. The files must not be empty, since the first name goes into the
// stem: "abc.txt" gives ".abc.txt.<token>.". Their targets must already be looked up, because kept
// is fixed here from whether each one exists.
TFileTransaction::TFileTransaction(int folder, std::vector<TFile> files)
    : folder(folder), token(NewToken()), stem("." + files.front().Name + "." + token + "."),
      state(State::Pending), files(std::move(files)), recorded(false) {
    for (const TFile& file : this->files) kept.push_back(file.Target.Exists);
    staged.assign(this->files.size(), false);
    backedUp.assign(this->files.size(), false);
}

// A save found on the disk: its record exists already, and Unfinished fills in the files and
// flags.
TFileTransaction::TFileTransaction(int folder, std::string token, std::string stem, State state)
    : folder(folder), token(std::move(token)), stem(std::move(stem)), state(state), recorded(true) {
}

// Finds the records by their names alone, then rebuilds each save from its record's content. A
// failure to list the folder goes into failure; a fault in one record goes into that save's
// problem, so the others are still found.
std::vector<TFileTransaction> TFileTransaction::Unfinished(int folder, std::string& failure) {
    std::vector<TFileTransaction> found;
    const int listing = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // On success the stream owns the descriptor and closedir closes it; only on failure is it
    // closed here, after errno has been read.
    DIR* entries = listing < 0 ? nullptr : ::fdopendir(listing);
    if (!entries) {
        failure = ErrorText(errno);
        if (listing >= 0) ::close(listing);
        return found;
    }
    for (;;) {
        // readdir returns null both at the end and on an error; only errno, cleared beforehand,
        // tells them apart.
        errno = 0;
        const dirent* entry = ::readdir(entries);
        if (!entry) {
            if (errno != 0) failure = ErrorText(errno);
            break;
        }
        // ".<first name>.<token>.<state>"
        const std::string name = entry->d_name;
        const std::size_t dot = name.rfind('.');
        // In ".abc.txt.<token>.commit" the last dot is at 25, the token starts at 9 and the dot
        // before it is at 8. A last dot below 18 would leave no room for that separator after the
        // leading dot.
        if (name[0] != '.' || dot == std::string::npos || dot < TokenLength + 2) continue;
        const auto known = std::find(std::begin(StateNames), std::end(StateNames),
                                     std::string_view(name).substr(dot + 1));
        const std::string_view tokenText =
            std::string_view(name).substr(dot - TokenLength, TokenLength);
        if (known == std::end(StateNames) || name[dot - TokenLength - 1] != '.' ||
            !IsToken(tokenText))
            continue;
        struct stat status {};
        // A link, a folder or another user's file is no record, even under a fitting name.
        if (::fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(status.st_mode) || status.st_uid != ::geteuid())
            continue;

        TFileTransaction& save = found.emplace_back(
            TFileTransaction(folder, std::string(tokenText), name.substr(0, dot + 1),
                             static_cast<State>(known - std::begin(StateNames))));
        // The entry may have been replaced since it was checked, so a link is still not followed
        // and a pipe not waited on.
        const TFileHandle record(
            ::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        if (!record.IsOpen()) {
            // The save is returned all the same, with no files listed; its problem makes Recover
            // refuse it instead of removing the record.
            save.problem = ErrorText(errno);
            continue;
        }
        const TFileBytes read = ReadOpenFile(record, LargestRecord);
        if (read.Result == TFileBytes::Failed) {
            save.problem = read.Reason;
            continue;
        }
        // Each file as its mark, k (its old content kept) or n (it had none), its name and a
        // NUL. A record damaged some other way lists nothing, and only goes.
        std::string_view rest = read.Bytes;
        while (!rest.empty()) {
            const std::size_t end = rest.find('\0');
            const std::string_view file = rest.substr(0, end);
            // A record cut off in the writing, such as "kabc.txt", NUL, "nopt", lacks its last NUL
            // and so lists nothing. That loses nothing, as Begin completes the record before any
            // other file is made. A slash is refused to keep names within the folder.
            if (end == std::string_view::npos || file.size() < 2 ||
                (file[0] != 'k' && file[0] != 'n') || file.find('/') != std::string_view::npos) {
                save.files.clear();
                save.kept.clear();
                break;
            }
            save.files.push_back({std::string(file.substr(1)), {}});
            save.kept.push_back(file[0] == 'k');
            rest.remove_prefix(end + 1);
        }
        // The record holds names only, so each target is looked up again. The first reason found
        // is the one kept.
        for (TFile& file : save.files)
            if (std::string reason = FindSaveTarget(folder, file.Name, file.Target);
                !reason.empty() && save.problem.empty())
                save.problem = reason;
        // Which of these files were made is unknown, so all are assumed; Remove accepts one that
        // is absent.
        save.staged.assign(save.files.size(), true);
        save.backedUp.assign(save.files.size(), true);
    }
    ::closedir(entries);
    return found;
}

// Writes the record of what the save is about to make. It must come before Keep and Stage, or a
// crash would leave files that nothing lists.
TStepFailure TFileTransaction::Begin() {
    const std::string path = RecordPath(State::Pending);
    if (TStepFailure failure = Step("mark", WholeSave, path)) return failure;
    std::string record;
    for (std::size_t i = 0; i < files.size(); ++i) {
        record += kept[i] ? 'k' : 'n';
        record += files[i].Name;
        record += '\0';
    }
    TFileHandle file;
    std::string reason = WriteNewFile(folder, path, record, nullptr, file);
    // Set even when the writing failed part way, so that Discard removes the partial record.
    recorded = file.IsOpen();
    if (reason.empty()) reason = SyncAndClose(file);
    // Its name on the disk too, before anything it lists is made.
    if (reason.empty()) reason = SyncFolder(folder, ".");
    // A failure of the whole save is reported against the first file.
    return {reason, 0};
}

// Gives the old content a second name. A hard link is enough, because MoveIn replaces the target's
// name and leaves the old file itself unchanged. A file that did not exist has nothing to keep.
TStepFailure TFileTransaction::Keep(std::size_t i, std::size_t limit) {
    if (!kept[i]) return {};
    const std::string backup = Backup(i);
    const TStepFailure refused = Step("keep", i, backup);
    // An error from the step hook leads to the copy below, as a refused link does.
    if (!refused &&
        ::linkat(folder, files[i].Target.Path.c_str(), folder, backup.c_str(), 0) == 0) {
        backedUp[i] = true;
        return {};
    }
    // A file system without hard links: a copy, which a file too large to be one of the
    // save's files does not get.
    const TFileBytes old = ReadRegularFile(folder, files[i].Target.Path, limit);
    if (old.Result != TFileBytes::Read) return {old.Reason, i};
    TFileHandle copy;
    std::string reason = WriteNewFile(folder, backup, old.Bytes, &files[i].Target.Status, copy);
    backedUp[i] = copy.IsOpen();
    if (reason.empty()) reason = SyncAndClose(copy);
    return {reason, i};
}

// Writes the new content under a name of its own, leaving the target untouched. An existing
// target's status is passed on for the new file.
TStepFailure TFileTransaction::Stage(std::size_t i, std::string_view bytes) {
    const std::string path = Staged(i);
    if (TStepFailure failure = Step("write", i, path)) return failure;
    const TSaveTarget& target = files[i].Target;
    TFileHandle file;
    std::string reason =
        WriteNewFile(folder, path, bytes, target.Exists ? &target.Status : nullptr, file);
    // Noted before the reason is looked at, so a partly written file is removed too.
    staged[i] = file.IsOpen();
    if (reason.empty()) {
        if (TStepFailure failure = Step("sync", i, path)) return failure;
        reason = SyncAndClose(file);
    }
    return {reason, i};
}

// The turning point of the save: until the record is renamed, recovery throws the new files away;
// afterwards it moves them in.
TStepFailure TFileTransaction::Commit() {
    // The staged files and the kept ones are on the disk under their names before the record
    // says they are complete.
    if (TStepFailure failure = SyncFolders()) return failure;
    const std::string committed = RecordPath(State::Commit);
    if (TStepFailure failure = Step("commit", WholeSave, committed)) return failure;
    // One rename changes the record's state, so no moment exists with two records or none.
    if (::renameat(folder, RecordPath(State::Pending).c_str(), folder, committed.c_str()) != 0)
        return {ErrorText(errno), 0};
    // Set before the folder is synced: if the sync fails, Abandon must undo a commit, not discard
    // a pending save.
    state = State::Commit;
    return {SyncFolder(folder, "."), 0};
}

// Renames each staged file over its target. It can be run again after an interruption, since a
// staged file that is gone has already been moved in.
TStepFailure TFileTransaction::MoveIn() {
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::string path = Staged(i);
        if (!Present(path)) continue;
        if (TStepFailure failure = Step("replace", i, files[i].Target.Path)) return failure;
        if (::renameat(folder, path.c_str(), folder, files[i].Target.Path.c_str()) != 0)
            return {ErrorText(errno), i};
        staged[i] = false;
    }
    // The renames must be on the disk before Finish removes the backups and the record.
    return SyncFolders();
}

TStepFailure TFileTransaction::Finish() {
    if (TStepFailure failure = Step("finish", WholeSave, RecordPath(state))) return failure;
    return Tidy();
}

void TFileTransaction::Abandon() {
    // What fails here stays recorded, for the next save or load to finish.
    if (state == State::Pending)
        Discard();
    else
        Undo();
}

// Brings a found save to its end, forward or back by its state, and returns an empty text on
// success. A save with a problem is left untouched.
std::string TFileTransaction::Recover() {
    if (!problem.empty()) return problem;
    switch (state) {
    case State::Pending:
        // Nothing was moved in yet, so the targets still hold the old content.
        return Discard();
    case State::Commit:
        if (TStepFailure failure = MoveIn()) return failure.Reason;
        return Finish().Reason;
    case State::Undo:
        return PutBack().Reason;
    }
    return {};
}

bool TFileTransaction::Writes(const std::string& name) const {
    return std::any_of(files.begin(), files.end(),
                       [&name](const TFile& file) { return file.Name == name; });
}

// Tells where the content lies that Recover would leave under the name, without changing anything.
// A name the save does not list, or one in a save with a problem, is read as it stands.
std::optional<std::string> TFileTransaction::ContentOf(const std::string& name) const {
    const auto file = std::find_if(files.begin(), files.end(),
                                   [&name](const TFile& f) { return f.Name == name; });
    if (file == files.end() || !problem.empty()) return name;
    const std::size_t i = static_cast<std::size_t>(file - files.begin());
    switch (state) {
    case State::Pending:
        break;
    case State::Commit:
        // Not moved in yet, so the new content is still in the staged file; otherwise the target
        // has it.
        if (Present(Staged(i))) return Staged(i);
        break;
    case State::Undo:
        // A staged file still present means the target was never replaced. Otherwise the old
        // content is in the backup, or back in the target if the backup is gone, and a file that
        // did not exist before counts as absent.
        if (Present(Staged(i))) break;
        if (!kept[i]) return std::nullopt;
        if (Present(Backup(i))) return Backup(i);
        break;
    }
    return file->Target.Path;
}

std::string TFileTransaction::RecordPath(State of) const {
    return stem + StateNames[static_cast<int>(of)];
}

// Built from the target and the token alone, so a later run finds the same files from the record.
std::string TFileTransaction::Staged(std::size_t i) const {
    return files[i].Target.Beside(token, "new");
}

std::string TFileTransaction::Backup(std::size_t i) const {
    return files[i].Target.Beside(token, "old");
}

// Each folder once, starting with the one that holds the record.
std::vector<std::string> TFileTransaction::Folders() const {
    std::vector<std::string> folders{"."};
    for (const TFile& file : files)
        if (std::find(folders.begin(), folders.end(), file.Target.Folder()) == folders.end())
            folders.push_back(file.Target.Folder());
    return folders;
}

TStepFailure TFileTransaction::SyncFolders() const {
    for (const std::string& path : Folders())
        if (std::string reason = SyncFolder(folder, path); !reason.empty()) return {reason, 0};
    return {};
}

// Lets the hook, if one is set, fail a step: it returns an errno value, or 0 to go on. For a step
// of the whole save it gets an empty name.
TStepFailure TFileTransaction::Step(const char* step, std::size_t file,
                                    const std::string& path) const {
    const TFileStepHook& hook = FileStepHook();
    if (!hook) return {};
    const int error = hook(step, file == WholeSave ? std::string() : files[file].Name, path);
    return {error ? ErrorText(error) : std::string(), file == WholeSave ? 0 : file};
}

// Drops a save that was never committed. After the first failure nothing more is removed.
std::string TFileTransaction::Discard() {
    std::string first;
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (staged[i] && first.empty()) first = Remove(Staged(i));
        if (backedUp[i] && kept[i] && first.empty()) first = Remove(Backup(i));
    }
    // The record goes last, so that what could not be removed stays listed.
    if (recorded && first.empty()) first = Remove(RecordPath(state));
    return first;
}

// The record is renamed to "undo" before any file is put back; otherwise an interrupted undo would
// be taken for a commit and carried forward.
TStepFailure TFileTransaction::Undo() {
    if (state == State::Commit) {
        const std::string undone = RecordPath(State::Undo);
        if (TStepFailure failure = Step("undo", WholeSave, undone)) return failure;
        if (::renameat(folder, RecordPath(State::Commit).c_str(), folder, undone.c_str()) != 0)
            return {ErrorText(errno), 0};
        state = State::Undo;
        if (std::string reason = SyncFolder(folder, "."); !reason.empty()) return {reason, 0};
    }
    return PutBack();
}

// Restores the old files, and can be repeated: the staged file tells whether a target was
// replaced, and a missing backup means it was already put back.
TStepFailure TFileTransaction::PutBack() {
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::string path = Staged(i);
        // Never moved in: the old file is still in place.
        if (Present(path)) {
            if (std::string reason = Remove(path); !reason.empty()) return {reason, i};
            staged[i] = false;
            continue;
        }
        const std::string& target = files[i].Target.Path;
        if (TStepFailure failure = Step("restore", i, target)) return failure;
        if (!kept[i]) {
            // There was no file before the save.
            if (std::string reason = Remove(target); !reason.empty()) return {reason, i};
        } else if (const std::string backup = Backup(i); Present(backup)) {
            if (::renameat(folder, backup.c_str(), folder, target.c_str()) != 0)
                return {ErrorText(errno), i};
            backedUp[i] = false;
        }
    }
    // The restored names must be on the disk before Tidy removes the record that could restore
    // them again.
    if (TStepFailure failure = SyncFolders()) return failure;
    return Tidy();
}

// Backups go before the record, so a failure leaves them listed for the next recovery.
TStepFailure TFileTransaction::Tidy() {
    for (std::size_t i = 0; i < files.size(); ++i)
        if (kept[i] && backedUp[i])
            if (std::string reason = Remove(Backup(i)); !reason.empty()) return {reason, i};
    if (std::string reason = Remove(RecordPath(state)); !reason.empty()) return {reason, 0};
    return {SyncFolder(folder, "."), 0};
}

// A file already gone counts as removed, which lets an interrupted clean-up run again.
std::string TFileTransaction::Remove(const std::string& path) const {
    return ::unlinkat(folder, path.c_str(), 0) == 0 || errno == ENOENT ? std::string()
                                                                       : ErrorText(errno);
}

// Only ENOENT means absent. After any other error the file counts as present, so it is not
// mistaken for one already moved in.
bool TFileTransaction::Present(const std::string& path) const {
    struct stat status {};
    return ::fstatat(folder, path.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 || errno != ENOENT;
}
