// SPDX-License-Identifier: GPL-3.0-or-later
// Saving while the system refuses one of its calls, simulated through the file library's call
// hook: the previous saved pair survives byte for byte, nothing of the save is left behind, and
// the error names the file that failed and why. The real disk's failures are in FullDiskTest.
#include "ChildProcess.h"
#include "FailingDisk.h"
#include "SaveFixture.h"
#include "vcl/Exceptions.h"

#include <sys/stat.h>

#include <cerrno>
#include <ostream>

namespace {

struct Fault {
    const char* name;
    // The call that fails, and the path it fails on.
    TCall call;
    const char* path;
    int error;
    // A saved pair already lies in the folder.
    bool previousPair;
    // The file the error names.
    const char* named;
};

void PrintTo(const Fault& fault, std::ostream* out) {
    *out << fault.name;
}

// The save's own names: ".<file>.<token>.new" for a file's new content, ".<file>.<token>.old"
// for its old one, and the record ".abc.txt.<token>.<state>".
const Fault Faults[] = {
    {"RecordRefused", TCall::OpenAt, "*.pending", EACCES, true, "abc.txt"},
    {"FirstWriteDiskFull", TCall::Write, ".abc.txt.*.new", ENOSPC, true, "abc.txt"},
    {"SecondWriteDiskFull", TCall::Write, ".options.txt.*.new", ENOSPC, true, "options.txt"},
    {"SecondSyncFails", TCall::Fsync, ".options.txt.*.new", EIO, true, "options.txt"},
    {"CommitFails", TCall::RenameAt, "*.pending", EIO, true, "abc.txt"},
    {"FirstRenameRefused", TCall::RenameAt, ".abc.txt.*.new", EACCES, true, "abc.txt"},
    {"SecondRenameRefused", TCall::RenameAt, ".options.txt.*.new", EACCES, true, "options.txt"},
    {"SecondWriteDiskFullOnFirstSave", TCall::Write, ".options.txt.*.new", ENOSPC, false,
     "options.txt"},
    {"SecondRenameRefusedOnFirstSave", TCall::RenameAt, ".options.txt.*.new", EACCES, false,
     "options.txt"},
};

using SaveUnderFaults = SaveFixture;

class SaveWithFault : public SaveFixture, public ::testing::WithParamInterface<Fault> {};

} // namespace

// A save that fails at any step leaves the previous pair exactly as it was (or no pair, when
// there was none), nothing of its own, and an error that names the file that failed and why.
TEST_P(SaveWithFault, KeepsThePreviousPairAndNamesTheFailingFile) {
    const Fault& fault = GetParam();
    if (fault.previousPair) Save(OldPair);

    SetCallHook(FailingCalls({{fault.call, fault.path, fault.error}}));
    try {
        Save(NewPair);
        FAIL() << "the save did not report the failing disk";
    } catch (const EFCreateError& error) {
        EXPECT_EQ(error.what(), "Could not save \"" + std::string(fault.named) +
                                    "\": " + Reason(fault.error) + ".");
    }
    SetCallHook(nullptr);
    const FolderEntries none;
    EXPECT_EQ(InFolder(), fault.previousPair ? Holding(OldPair) : none);

    // Nothing is in the way of the next save.
    Save(NewPair);
    EXPECT_EQ(InFolder(), Holding(NewPair));
}

INSTANTIATE_TEST_SUITE_P(EveryStep, SaveWithFault, ::testing::ValuesIn(Faults),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {

class SaveFailingAtAnyCall : public SaveFixture, public ::testing::WithParamInterface<bool> {};

} // namespace

// Whichever one of its calls to the system fails, a save either reports it, naming one of its
// files and the reason, and leaves the previous pair as it was (or none) and nothing of its
// own; or it has saved all the same (the call was one of its clean-up), and the next load finds
// the new pair and leaves nothing else.
TEST_P(SaveFailingAtAnyCall, LeavesThePreviousPairOrSaves) {
    const bool previousPair = GetParam();
    const FolderEntries before = previousPair ? Holding(OldPair) : FolderEntries{};
    const std::string failure = ": " + Reason(EIO) + ".";
    for (int failing = 0;; ++failing) {
        for (const auto& [name, content] : InFolder()) ASSERT_EQ(::unlink(PathOf(name).c_str()), 0);
        if (previousPair) Put(OldPair);
        std::string failed;
        SetCallHook(FailingCallNumber(failing, EIO, failed));
        std::string error;
        try {
            Save(NewPair);
        } catch (const EFCreateError& e) {
            error = e.what();
        }
        SetCallHook(nullptr);
        // Past the save's last call: each has failed once.
        if (failed.empty()) break;

        SCOPED_TRACE("call " + std::to_string(failing) + ": " + failed);
        if (error.empty()) {
            EXPECT_EQ(Load(), NewPair);
            EXPECT_EQ(InFolder(), Holding(NewPair));
            continue;
        }
        EXPECT_TRUE(error == "Could not save \"abc.txt\"" + failure ||
                    error == "Could not save \"options.txt\"" + failure)
            << error;
        EXPECT_EQ(InFolder(), before);
        EXPECT_EQ(Load(), previousPair ? std::optional(OldPair) : std::nullopt);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryCall, SaveFailingAtAnyCall, ::testing::Bool(), [](const auto& info) {
    return std::string(info.param ? "OverAPair" : "FirstSave");
});

namespace {

struct UndoFault {
    const char* name;
    // The rename of putting the old files back that fails too, by the path it starts from.
    const char* path;
    // The pair the next load finds: the save completed, or undone.
    const SavedPair* loaded;
};

void PrintTo(const UndoFault& fault, std::ostream* out) {
    *out << fault.name;
}

const UndoFault UndoFaults[] = {
    // The record still says "commit": the next load completes the save.
    {"RecordCannotTurnToUndo", "*.commit", &NewPair},
    // The record says "undo": the next load puts the old cells back.
    {"OldCellsCannotGoBack", ".abc.txt.*.old", &OldPair},
};

class SaveThatCannotBeUndone : public SaveFixture,
                               public ::testing::WithParamInterface<UndoFault> {};

} // namespace

// When even the undoing of a failed save fails, the save's record stays, and the next load
// finishes it one way or the other: a consistent pair, and nothing left of the save.
TEST_P(SaveThatCannotBeUndone, IsFinishedByTheNextLoad) {
    const UndoFault& fault = GetParam();
    Save(OldPair);
    SetCallHook(FailingCalls(
        {{TCall::RenameAt, ".options.txt.*.new", EACCES}, {TCall::RenameAt, fault.path, EIO}}));
    EXPECT_THROW(Save(NewPair), EFCreateError);
    SetCallHook(nullptr);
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
    SetCallHook(FailingCalls({{TCall::UnlinkAt, "*", EIO}}));
    Save(NewPair);
    SetCallHook(nullptr);
    EXPECT_EQ(OnDisk(), NewPair);
    EXPECT_EQ(InFolder().size(), 5u);
    EXPECT_EQ(Load(), NewPair);
    EXPECT_EQ(InFolder(), Holding(NewPair));
}

// On a file system without hard links the old files are kept as copies: the save succeeds, and
// a save that fails after replacing the cells puts the old cells back from their copy.
TEST_F(SaveUnderFaults, WithoutHardLinksKeepsCopiesOfTheOldFiles) {
    Save(OldPair);
    SetCallHook(FailingCalls(
        {{TCall::LinkAt, "*", EPERM}, {TCall::RenameAt, ".options.txt.*.new", EACCES}}));
    EXPECT_THROW(Save(NewPair), EFCreateError);
    EXPECT_EQ(InFolder(), Holding(OldPair));

    SetCallHook(FailingCalls({{TCall::LinkAt, "abc.txt", EPERM}}));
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
        SetCallHook([path](const TCallSite& site) {
            if (CreatesFile(site) && IsCall(site, TCall::OpenAt, ".options.txt.*.new"))
                ::chmod(path.c_str(), 0555);
            return 0;
        });
        try {
            Save(NewPair);
            return std::string("the save did not report the read-only folder");
        } catch (const EFCreateError& error) {
            if (error.what() != "Could not save \"options.txt\": " + Reason(EACCES) + ".")
                return std::string("wrong error: ") + error.what();
        }
        SetCallHook(nullptr);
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
