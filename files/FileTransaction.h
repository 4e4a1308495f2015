// SPDX-License-Identifier: GPL-3.0-or-later
// One save of a set of files, as a transaction on the disk that a crash at any moment leaves
// recoverable. Each file's new content is staged beside it, and a record in the folder,
// ".<first name>.<token>.<state>", says how far the save got: "pending" while the staged files
// are written, "commit" once every one is complete and synced (from then on the save is
// finished by moving them in), and "undo" while a failed save puts the old files back. The old
// files are kept under names of their own until the save is done. The next save or load that
// finds a record finishes what it says.
#pragma once

#include "files/FileError.h"
#include "files/SaveTarget.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TFileTransaction {
public:
    struct TFile {
        // The file's name in the folder, as the save knows it.
        std::string Name;
        TSaveTarget Target;
    };

    // A new save of these files of the open folder, under a fresh token.
    TFileTransaction(int folder, std::vector<TFile> files);

    // The saves that did not finish, from their records in the folder: only regular files of
    // the user the program runs as count as records. `failure` tells why the folder could not
    // be looked through.
    static std::vector<TFileTransaction> Unfinished(int folder, TFileError& failure);

    // The steps of a save, in this order. An error names the file of the save it concerns, the
    // first for a step of the whole save. A save of one file may take Stage and MoveIn alone
    // (and Abandon when one fails): its rename replaces the file in one step.
    // Writes the pending record and syncs it.
    TFileError Begin();
    // Keeps a file's old content under its backup name: a hard link, or where the file system
    // has none, a copy of at most `limit` bytes (a larger file cannot be saved there).
    TFileError Keep(std::size_t file, std::size_t limit);
    // Writes a file's new content under its staged name and syncs it.
    TFileError Stage(std::size_t file, std::string_view bytes);
    // Syncs the folders and turns the record into a commit.
    TFileError Commit();
    // Renames the staged files into place, each that is still there, and syncs their folders.
    TFileError MoveIn();
    // Removes the kept old files and the record. What it cannot remove, a later save or load
    // does.
    TFileError Finish();

    // Undoes a save that failed: before its commit, removes what it staged; after it, puts the
    // old files back. What it cannot do is left to the next save or load.
    void Abandon();

    // Finishes an unfinished save as its record says: discards a pending one, completes a
    // committed one, puts back the old files of an undone one; or why it could not.
    TFileError Recover();

    // Whether the save writes a file of this name.
    bool Writes(const std::string& name) const;
    // Where the content of one of its files lies as Recover would leave it, without changing
    // anything; nothing when the file would not exist.
    std::optional<std::string> ContentOf(const std::string& name) const;

private:
    enum class State { Pending, Commit, Undo };

    TFileTransaction(int folder, std::string token, std::string stem, State state);

    std::string RecordPath(State state) const;
    std::string Staged(std::size_t file) const;
    std::string Backup(std::size_t file) const;
    // Every folder the save writes into: the save's own, and the targets' of links.
    std::vector<std::string> Folders() const;
    // An error named by the save's file `file`.
    TFileError Of(std::size_t file, const TFileError& error) const;
    TFileError SyncFolders() const;
    TFileError Discard();
    TFileError Undo();
    TFileError PutBack();
    // Removes a file, if it is there.
    TFileError Remove(const std::string& path) const;
    // False only for a path that surely is not there.
    bool Present(const std::string& path) const;

    int folder;
    std::string token;
    // The record's name without its state.
    std::string stem;
    State state;
    std::vector<TFile> files;
    // Whether each file's old content was kept (it existed), as the record says.
    std::vector<bool> kept;
    // What this save made and has not removed yet; all of it for a save found unfinished.
    std::vector<bool> staged, backedUp;
    bool recorded;
    // Why an unfinished save cannot be finished, even before trying.
    TFileError problem;
};
