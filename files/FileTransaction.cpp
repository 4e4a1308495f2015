// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/FileTransaction.h"

#include "files/PosixFile.h"

#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <random>

namespace {

// Replaces several files as one unit, using a record file whose last name part is the state. Begin
// writes the record, Keep saves the old contents, Stage writes the new ones beside them, and
// Commit renames the record, from which point the save is carried through. MoveIn then renames the
// new files into place and Finish removes the backups and the record. Abandon turns back a save in
// progress; Unfinished rebuilds saves from their records so that Recover can complete or reverse
// them. Steps may be repeated after a crash, since files already moved or removed are skipped.
constexpr const char* StateNames[] = {"pending", "commit", "undo"};
constexpr std::size_t TokenLength = 16;
// A record lists a few names: anything larger is no record of a save.
constexpr std::size_t LargestRecord = 64 * 1024;

// Sixteen random hexadecimal digits: names that no other save uses.
std::string NewToken() {
    std::random_device random;
    const std::uint64_t value = (std::uint64_t{random()} << 32) | random();
    char text[TokenLength + 1];
    // Leading zeros are kept, so the text always has the 16 digits that IsToken asks for.
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

bool IsToken(std::string_view text) {
    return text.size() == TokenLength && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

} // namespace

// Needs at least one file. With a first file "a.txt" and token T the stem is ".a.txt.T.", and the
// record ".a.txt.T.pending". The body reads this->files because the parameter has been moved from.
TFileTransaction::TFileTransaction(int folder, std::vector<TFile> files)
    : folder(folder), token(NewToken()), stem("." + files.front().Name + "." + token + "."),
      state(State::Pending), files(std::move(files)), recorded(false) {
    for (const TFile& file : this->files) kept.push_back(file.Target.Exists);
    staged.assign(this->files.size(), false);
    backedUp.assign(this->files.size(), false);
}

// For a save found on the disk: its record exists already, and Unfinished fills in the files.
TFileTransaction::TFileTransaction(int folder, std::string token, std::string stem, State state)
    : folder(folder), token(std::move(token)), stem(std::move(stem)), state(state), recorded(true) {
}

// `failure` is for the listing itself. Trouble with one record goes into that save's `problem`,
// and the save is still returned, so that its files can be recognised.
std::vector<TFileTransaction> TFileTransaction::Unfinished(int folder, TFileError& failure) {
    std::vector<TFileTransaction> found;
    TFolderListing listing;
    if ((failure = posix::OpenListing(folder, ".", listing))) return found;
    for (;;) {
        const char* entry = nullptr;
        if ((failure = posix::ReadListing(listing, entry)) || !entry) break;
        // ".<first name>.<token>.<state>"
        const std::string name = entry;
        const std::size_t dot = name.rfind('.');
        // Keeps the subtractions below from going under zero. In ".a.<token>.undo" the last dot is
        // at 19, the token starts at 3 and the dot before it is at 2.
        if (name[0] != '.' || dot == std::string::npos || dot < TokenLength + 2) continue;
        // The index found here becomes the State, so StateNames must keep the order of that enum.
        const auto known = std::find(std::begin(StateNames), std::end(StateNames),
                                     std::string_view(name).substr(dot + 1));
        const std::string_view tokenText =
            std::string_view(name).substr(dot - TokenLength, TokenLength);
        if (known == std::end(StateNames) || name[dot - TokenLength - 1] != '.' ||
            !IsToken(tokenText))
            continue;
        struct stat status {};
        // Links, folders and files of another user are passed over, whatever their names.
        if (posix::FstatAt(folder, name, status, AT_SYMLINK_NOFOLLOW) || !S_ISREG(status.st_mode) ||
            status.st_uid != posix::Geteuid())
            continue;

        TFileTransaction& save = found.emplace_back(
            TFileTransaction(folder, std::string(tokenText), name.substr(0, dot + 1),
                             static_cast<State>(known - std::begin(StateNames))));
        TFileHandle record;
        // O_NONBLOCK keeps the open from waiting should the name have become a pipe since the
        // check.
        if ((save.problem = posix::OpenAt(folder, name,
                                          O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, record)))
            continue;
        const TFileBytes read = ReadOpenFile(record, LargestRecord);
        if (read.Error && !read.Error.TooLarge()) {
            save.problem = read.Error;
            continue;
        }
        // Each file as its mark, k (its old content kept) or n (it had none), its name and a
        // NUL. A record damaged some other way lists nothing, and only goes.
        std::string_view rest = read.Bytes;
        // "ka.txt", NUL, "nb.txt", NUL gives a.txt with an old content and b.txt without. A
        // missing last NUL shows a record cut short; Begin puts the record on the disk before the
        // files it lists are made.
        while (!rest.empty()) {
            const std::size_t end = rest.find('\0');
            const std::string_view file = rest.substr(0, end);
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
        // The record holds names alone, so the targets are looked up again. The first problem
        // found is the one kept.
        for (TFile& file : save.files)
            if (TFileError error = FindSaveTarget(folder, file.Name, file.Target);
                error && !save.problem)
                save.problem = error;
        // The record does not say how far the save got, so all are assumed made; Remove accepts
        // those that were not.
        save.staged.assign(save.files.size(), true);
        save.backedUp.assign(save.files.size(), true);
    }
    return found;
}

// Must succeed before Keep or Stage makes a file, or a crash would leave files that no record
// lists.
TFileError TFileTransaction::Begin() {
    std::string record;
    for (std::size_t i = 0; i < files.size(); ++i) {
        record += kept[i] ? 'k' : 'n';
        record += files[i].Name;
        record += '\0';
    }
    TFileHandle file;
    TFileError error = WriteNewFile(folder, RecordPath(State::Pending), record, nullptr, file);
    // Set even when the write failed, so that Discard removes a partial record.
    recorded = file.IsOpen();
    if (!error) error = SyncAndClose(file);
    // Its name on the disk too, before anything it lists is made.
    if (!error) error = SyncFolder(folder, ".");
    return Of(0, error);
}

TFileError TFileTransaction::Keep(std::size_t i, std::size_t limit) {
    if (!kept[i]) return {};
    const std::string backup = Backup(i);
    // The link gives the old content a second name, which survives when MoveIn renames the new
    // file over the target. LinkAt returns an error, so `!` means it worked.
    if (!posix::LinkAt(folder, files[i].Target.Path, backup)) {
        backedUp[i] = true;
        return {};
    }
    // A file system without hard links: a copy, which a file too large to be one of the
    // save's files does not get.
    const TFileBytes old = ReadRegularFile(folder, files[i].Target.Path, limit);
    if (old.Error) return Of(i, old.Error);
    TFileHandle copy;
    TFileError error = WriteNewFile(folder, backup, old.Bytes, &files[i].Target.Status, copy);
    // As with the record, a copy that was created but not completed must still be removed.
    backedUp[i] = copy.IsOpen();
    if (!error) error = SyncAndClose(copy);
    return Of(i, error);
}

// Leaves the target itself untouched, so until Commit a failure costs just the temporary files.
TFileError TFileTransaction::Stage(std::size_t i, std::string_view bytes) {
    const TSaveTarget& target = files[i].Target;
    TFileHandle file;
    TFileError error =
        WriteNewFile(folder, Staged(i), bytes, target.Exists ? &target.Status : nullptr, file);
    staged[i] = file.IsOpen();
    if (!error) error = SyncAndClose(file);
    return Of(i, error);
}

TFileError TFileTransaction::Commit() {
    // The staged files and the kept ones are on the disk under their names before the record
    // says they are complete.
    if (TFileError error = SyncFolders()) return error;
    // This one rename decides the outcome for all the files: before it recovery discards the save,
    // after it recovery completes it.
    if (TFileError error =
            posix::RenameAt(folder, RecordPath(State::Pending), RecordPath(State::Commit)))
        return Of(0, error);
    // Set before the sync, whose failure leaves the record renamed: Abandon must then undo, and
    // RecordPath(state) must find the record.
    state = State::Commit;
    return Of(0, SyncFolder(folder, "."));
}

TFileError TFileTransaction::MoveIn() {
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::string path = Staged(i);
        // Moved in by an earlier run that was interrupted.
        if (!Present(path)) continue;
        if (TFileError error = posix::RenameAt(folder, path, files[i].Target.Path))
            return Of(i, error);
        staged[i] = false;
    }
    // The new names must be on the disk before Finish removes the backups.
    return SyncFolders();
}

// While pending, no target has changed and removing the extra files is enough; after Commit some
// may have been replaced.
void TFileTransaction::Abandon() {
    // What fails here stays recorded, for the next save or load to finish.
    if (state == State::Pending)
        Discard();
    else
        Undo();
}

TFileError TFileTransaction::Recover() {
    // A save whose record or targets could not be read is left as it is.
    if (problem) return problem;
    switch (state) {
    case State::Pending:
        return Discard();
    case State::Commit:
        if (TFileError error = MoveIn()) return error;
        return Finish();
    case State::Undo:
        return PutBack();
    }
    return {};
}

bool TFileTransaction::Writes(const std::string& name) const {
    return std::any_of(files.begin(), files.end(),
                       [&name](const TFile& file) { return file.Name == name; });
}

// Tells where a name's content is, as recovery would leave it, without changing the disk. A name
// the save does not list, or a save with a problem, gives the name itself.
std::optional<std::string> TFileTransaction::ContentOf(const std::string& name) const {
    const auto file = std::find_if(files.begin(), files.end(),
                                   [&name](const TFile& f) { return f.Name == name; });
    if (file == files.end() || problem) return name;
    const std::size_t i = static_cast<std::size_t>(file - files.begin());
    switch (state) {
    case State::Pending:
        break;
    case State::Commit:
        // Not moved in yet, so the new content is still in the staged file.
        if (Present(Staged(i))) return Staged(i);
        break;
    case State::Undo:
        // A staged file still there means the target was never replaced and holds the old content.
        if (Present(Staged(i))) break;
        if (!kept[i]) return std::nullopt;
        if (Present(Backup(i))) return Backup(i);
        break;
    }
    return file->Target.Path;
}

// Takes the state as an argument because Commit and Undo need the old and the new name at once.
std::string TFileTransaction::RecordPath(State of) const {
    return stem + StateNames[static_cast<int>(of)];
}

std::string TFileTransaction::Staged(std::size_t i) const {
    return files[i].Target.Beside(token, "new");
}

std::string TFileTransaction::Backup(std::size_t i) const {
    return files[i].Target.Beside(token, "old");
}

// The record's folder comes first, then the targets' folders without repeats, so that none is
// synced twice.
std::vector<std::string> TFileTransaction::Folders() const {
    std::vector<std::string> folders{"."};
    for (const TFile& file : files)
        if (std::find(folders.begin(), folders.end(), file.Target.Folder()) == folders.end())
            folders.push_back(file.Target.Folder());
    return folders;
}

TFileError TFileTransaction::Of(std::size_t i, const TFileError& error) const {
    // Errors name the file as the caller does, not the temporary one. The check matters for a
    // damaged record, which lists no files.
    return i < files.size() ? error.For(files[i].Name) : error;
}

TFileError TFileTransaction::SyncFolders() const {
    for (const std::string& path : Folders())
        if (TFileError error = SyncFolder(folder, path)) return Of(0, error);
    return {};
}

// The first failure stops the removals after it, and the record then stays for a later try.
TFileError TFileTransaction::Discard() {
    TFileError first;
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (staged[i] && !first) first = Remove(Staged(i));
        if (backedUp[i] && kept[i] && !first) first = Remove(Backup(i));
    }
    // The record goes last, so that what could not be removed stays listed.
    if (recorded && !first) first = Remove(RecordPath(state));
    return Of(0, first);
}

TFileError TFileTransaction::Undo() {
    if (state == State::Commit) {
        // The record must say "undo", on the disk, before a staged file is removed or a target put
        // back. Were it still "commit" after a crash, recovery would skip the missing staged files
        // and delete the backups, leaving old and new files mixed.
        if (TFileError error =
                posix::RenameAt(folder, RecordPath(State::Commit), RecordPath(State::Undo)))
            return Of(0, error);
        state = State::Undo;
        if (TFileError error = SyncFolder(folder, ".")) return Of(0, error);
    }
    return PutBack();
}

TFileError TFileTransaction::PutBack() {
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::string path = Staged(i);
        // Never moved in: the old file is still in place.
        if (Present(path)) {
            if (TFileError error = Remove(path)) return Of(i, error);
            staged[i] = false;
            // Its backup is left for Finish.
            continue;
        }
        const std::string& target = files[i].Target.Path;
        if (!kept[i]) {
            // There was no file before the save.
            if (TFileError error = Remove(target)) return Of(i, error);
        } else if (const std::string backup = Backup(i); Present(backup)) {
            if (TFileError error = posix::RenameAt(folder, backup, target)) return Of(i, error);
            backedUp[i] = false;
        }
    }
    // The old names must be on the disk before the record that could restore them goes.
    if (TFileError error = SyncFolders()) return error;
    return Finish();
}

// The record goes after the backups, so an interruption leaves it to be found and this step to be
// repeated.
TFileError TFileTransaction::Finish() {
    for (std::size_t i = 0; i < files.size(); ++i)
        if (kept[i] && backedUp[i])
            if (TFileError error = Remove(Backup(i))) return Of(i, error);
    if (TFileError error = Remove(RecordPath(state))) return Of(0, error);
    return Of(0, SyncFolder(folder, "."));
}

TFileError TFileTransaction::Remove(const std::string& path) const {
    TFileError error = posix::UnlinkAt(folder, path);
    // Something already gone counts as removed, which lets recovery run again over half-finished
    // work.
    return error.Missing() ? TFileError{} : error;
}

bool TFileTransaction::Present(const std::string& path) const {
    struct stat status {};
    // Errors other than a missing file count as present, so that a file that cannot be examined is
    // not taken for one already moved.
    return !posix::FstatAt(folder, path, status, AT_SYMLINK_NOFOLLOW).Missing();
}
