// SPDX-License-Identifier: GPL-3.0-or-later
// Saving while the system refuses one step of it, simulated through the writer's step hook: the
// previous saved pair survives byte for byte, nothing of the save is left behind, and the
// error names the file that failed and why. The real disk's failures are in FullDiskTest.
#include "ChildProcess.h"
#include "FailingDisk.h"
#include "SaveFixture.h"
#include "vcl/Exceptions.h"
#include "vcl/FileWriter.h"

#include <sys/stat.h>

#include <cerrno>
#include <ostream>

namespace {

struct Fault {
    const char* name;
    const char* step;
    // The file whose step fails; empty for a step of the whole save.
    const char* file;
    int error;
    // A saved pair already lies in the folder.
    bool previousPair;
    // The file the error names.
    const char* named;
};

void PrintTo(const Fault& fault, std::ostream* out) {
    *out << fault.name;
}

const Fault Faults[] = {
    {"RecordRefused", "mark", "", EACCES, true, "abc.txt"},
    {"FirstWriteDiskFull", "write", "abc.txt", ENOSPC, true, "abc.txt"},
    {"SecondWriteDiskFull", "write", "options.txt", ENOSPC, true, "options.txt"},
    {"SecondSyncFails", "sync", "options.txt", EIO, true, "options.txt"},
    {"CommitFails", "commit", "", EIO, true, "abc.txt"},
    {"FirstRenameRefused", "replace", "abc.txt", EACCES, true, "abc.txt"},
    {"SecondRenameRefused", "replace", "options.txt", EACCES, true, "options.txt"},
    {"SecondWriteDiskFullOnFirstSave", "write", "options.txt", ENOSPC, false, "options.txt"},
    {"SecondRenameRefusedOnFirstSave", "replace", "options.txt", EACCES, false, "options.txt"},
};

using SaveUnderFaults = SaveFixture;

class SaveWithFault : public SaveFixture, public ::testing::WithParamInterface<Fault> {};

} // namespace

// A save that fails at any step leaves the previous pair exactly as it was (or no pair, when
// there was none), nothing of its own, and an error that names the file that failed and why.
TEST_P(SaveWithFault, KeepsThePreviousPairAndNamesTheFailingFile) {
    const Fault& fault = GetParam();
    if (fault.previousPair) Save(OldPair);

    FileStepHook() = FailingStep(fault.step, fault.file, fault.error);
    try {
        Save(NewPair);
        FAIL() << "the save did not report the failing disk";
    } catch (const EFCreateError& error) {
        EXPECT_EQ(error.what(), "Could not save \"" + std::string(fault.named) +
                                    "\": " + Reason(fault.error) + ".");
    }
    FileStepHook() = nullptr;
    const FolderEntries none;
    EXPECT_EQ(InFolder(), fault.previousPair ? Holding(OldPair) : none);

    // Nothing is in the way of the next save.
    Save(NewPair);
    EXPECT_EQ(InFolder(), Holding(NewPair));
}

INSTANTIATE_TEST_SUITE_P(EveryStep, SaveWithFault, ::testing::ValuesIn(Faults),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {

struct UndoFault {
    const char* name;
    // The step of putting the old files back that fails too.
    const char* step;
    const char* file;
    // The pair the next load finds: the save completed, or undone.
    const SavedPair* loaded;
};

void PrintTo(const UndoFault& fault, std::ostream* out) {
    *out << fault.name;
}

const UndoFault UndoFaults[] = {
    // The record still says "commit": the next load completes the save.
    {"RecordCannotTurnToUndo", "undo", "", &NewPair},
    // The record says "undo": the next load puts the old cells back.
    {"OldCellsCannotGoBack", "restore", "abc.txt", &OldPair},
};

class SaveThatCannotBeUndone : public SaveFixture,
                               public ::testing::WithParamInterface<UndoFault> {};

} // namespace

// When even the undoing of a failed save fails, the save's record stays, and the next load
// finishes it one way or the other: a consistent pair, and nothing left of the save.
TEST_P(SaveThatCannotBeUndone, IsFinishedByTheNextLoad) {
    const UndoFault& fault = GetParam();
    Save(OldPair);
    FileStepHook() = [fault](const std::string& step, const std::string& file, const std::string&) {
        if (step == "replace" && file == "options.txt") return EACCES;
        return step == fault.step && file == fault.file ? EIO : 0;
    };
    EXPECT_THROW(Save(NewPair), EFCreateError);
    FileStepHook() = nullptr;
    EXPECT_GT(InFolder().size(), 2u);

    EXPECT_EQ(Load(), *fault.loaded);
    EXPECT_EQ(InFolder(), Holding(*fault.loaded));
}

INSTANTIATE_TEST_SUITE_P(UndoSteps, SaveThatCannotBeUndone, ::testing::ValuesIn(UndoFaults),
                         [](const auto& info) { return std::string(info.param.name); });

// A save whose clean-up fails has still saved: the new pair is in place, and the next load
// removes what the save left.
TEST_F(SaveUnderFaults, CleanUpThatFailsIsDoneByTheNextLoad) {
    Save(OldPair);
    FileStepHook() = FailingStep("finish", "", EIO);
    Save(NewPair);
    FileStepHook() = nullptr;
    EXPECT_EQ(OnDisk(), NewPair);
    EXPECT_EQ(InFolder().size(), 5u);
    EXPECT_EQ(Load(), NewPair);
    EXPECT_EQ(InFolder(), Holding(NewPair));
}

// On a file system without hard links the old files are kept as copies: the save succeeds, and
// a save that fails after replacing the cells puts the old cells back from their copy.
TEST_F(SaveUnderFaults, WithoutHardLinksKeepsCopiesOfTheOldFiles) {
    Save(OldPair);
    FileStepHook() = [](const std::string& step, const std::string& file, const std::string&) {
        if (step == "keep") return EPERM;
        return step == "replace" && file == "options.txt" ? EACCES : 0;
    };
    EXPECT_THROW(Save(NewPair), EFCreateError);
    EXPECT_EQ(InFolder(), Holding(OldPair));

    FileStepHook() = FailingStep("keep", "abc.txt", EPERM);
    Save(NewPair);
    EXPECT_EQ(InFolder(), Holding(NewPair));
}

// The folder turning read-only after the cells were staged refuses everything after it, the
// clean-up included: the previous pair stays and loads, and once the folder is writable
// again the next save clears what the failed one left and replaces the pair.
TEST_F(SaveUnderFaults, FolderTurningReadOnlyKeepsThePairAndTheNextSaveSucceeds) {
    const std::string path = folder.Path().toStdString();
    Save(OldPair);
    for (const auto& [name, content] : Entries(path)) GiveToPlayer(path + "/" + name);
    GiveToPlayer(path);

    const ChildEnd end = InChild([this, path] {
        if (std::string failure = BecomePlayer(); !failure.empty()) return failure;
        FileStepHook() = [path](const std::string& step, const std::string& file,
                                const std::string&) {
            if (step == "write" && file == "options.txt") ::chmod(path.c_str(), 0555);
            return 0;
        };
        try {
            Save(NewPair);
            return std::string("the save did not report the read-only folder");
        } catch (const EFCreateError& error) {
            if (error.what() != "Could not save \"options.txt\": " + Reason(EACCES) + ".")
                return std::string("wrong error: ") + error.what();
        }
        FileStepHook() = nullptr;
        if (OnDisk() != OldPair) return std::string("the failed save changed the pair");
        if (Load() != OldPair) return std::string("the old pair does not load");
        ::chmod(path.c_str(), 0755);
        Save(NewPair);
        return std::string();
    });
    EXPECT_EQ(end.Signal, 0);
    EXPECT_EQ(end.Report, "");
    EXPECT_EQ(Entries(path), Holding(NewPair));
}
