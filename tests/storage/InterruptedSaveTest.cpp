// SPDX-License-Identifier: GPL-3.0-or-later
// A save killed at each of its steps, as a crash or a power cut would stop it: the next Load or
// Save finds the old pair or the new one, never a mix, and nothing of the killed save stays.
// The save runs in a child process that its own step hook kills (FileStepHook, which only
// tests set); everything runs as the player, who owns the folder.
#include "ChildProcess.h"
#include "SaveFixture.h"
#include "vcl/FileWriter.h"

#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

namespace {

const SavedPair ThirdPair = PairOf(20, 4, 6);

struct KillPoint {
    const char* name;
    // The save is killed just before this step of this file.
    const char* step;
    const char* file;
    // A saved pair lay in the folder before.
    bool previousPair;
    // What the folder holds once the next load or save has recovered: the new pair, or else
    // the old one (none when there was none).
    bool becomesNew;
};

void PrintTo(const KillPoint& point, std::ostream* out) {
    *out << point.name;
}

const KillPoint KillPoints[] = {
    {"BeforeTheRecord", "mark", "", true, false},
    {"BeforeKeepingTheOldCells", "keep", "abc.txt", true, false},
    {"BeforeKeepingTheOldOptions", "keep", "options.txt", true, false},
    {"BeforeTheFirstWrite", "write", "abc.txt", true, false},
    {"BeforeSyncingTheCells", "sync", "abc.txt", true, false},
    {"BetweenTheWrites", "write", "options.txt", true, false},
    {"BeforeSyncingTheOptions", "sync", "options.txt", true, false},
    {"BeforeTheCommit", "commit", "", true, false},
    {"BeforeTheFirstRename", "replace", "abc.txt", true, true},
    {"BetweenTheRenames", "replace", "options.txt", true, true},
    {"AfterTheRenames", "finish", "", true, true},
    {"FirstSaveBetweenTheWrites", "write", "options.txt", false, false},
    {"FirstSaveBetweenTheRenames", "replace", "options.txt", false, true},
};

// How the folder is next used after the kill.
enum class Next { Load, Save, LoadInReadOnlyFolder };

std::string NextName(Next next) {
    return next == Next::Load ? "Load" : next == Next::Save ? "Save" : "LoadInReadOnlyFolder";
}

void PrintTo(Next next, std::ostream* out) {
    *out << NextName(next);
}

class KilledSave : public SaveFixture,
                   public ::testing::WithParamInterface<std::tuple<KillPoint, Next>> {
protected:
    // The player's own folder, with the pair to start from.
    void SetUp() override {
        SaveFixture::SetUp();
        path = folder.Path().toStdString();
        if (std::get<0>(GetParam()).previousPair) Put(OldPair);
        for (const auto& [name, content] : Entries(path)) GiveToPlayer(path + "/" + name);
        GiveToPlayer(path);
    }

    void TearDown() override {
        ::chmod(path.c_str(), 0700);
        SaveFixture::TearDown();
    }

    // Runs a body as the player in a child process.
    ChildEnd AsPlayer(const std::function<std::string()>& body) {
        return InChild([&body] {
            if (std::string failure = BecomePlayer(); !failure.empty()) return failure;
            return body();
        });
    }

    // The folder holding this pair alone, or nothing.
    static FolderEntries HoldingOnly(const SavedPair* pair) {
        return pair ? Holding(*pair) : FolderEntries{};
    }

    std::string path;
};

} // namespace

// Killed at a step, the save leaves what it leaves; the next Load finds the old or the new pair
// and leaves nothing else. The next Save first finishes the killed one (the folder holds one
// whole pair when it begins its own) and then saves. A Load in a folder that has since turned
// read-only changes nothing there and still reads the pair the killed save will be finished
// to; once the folder is writable again, a Load finishes it.
TEST_P(KilledSave, IsRecoveredToTheOldOrTheNewPair) {
    const auto& [point, next] = GetParam();
    const ChildEnd killed = AsPlayer([this, &point] {
        FileStepHook() = [&point](const std::string& step, const std::string& file,
                                  const std::string&) {
            if (step == point.step && file == point.file) ::raise(SIGKILL);
            return 0;
        };
        Save(NewPair);
        return std::string("the save was not killed");
    });
    ASSERT_EQ(killed.Signal, SIGKILL) << killed.Report;

    const SavedPair* recovered = point.becomesNew     ? &NewPair
                                 : point.previousPair ? &OldPair
                                                      : nullptr;
    const std::optional<SavedPair> expected =
        recovered ? std::optional<SavedPair>(*recovered) : std::nullopt;
    switch (next) {
    case Next::Load: {
        const ChildEnd end = AsPlayer([this, &expected] {
            return Load() == expected ? std::string() : std::string("Load found another pair");
        });
        EXPECT_EQ(end.Report, "");
        EXPECT_EQ(Entries(path), HoldingOnly(recovered));
        break;
    }
    case Next::Save: {
        const ChildEnd end = AsPlayer([this, recovered] {
            std::string report;
            FileStepHook() = [this, recovered, &report](const std::string& step, const std::string&,
                                                        const std::string&) {
                if (step == "mark" && Entries(path) != HoldingOnly(recovered))
                    report = "the save began beside what the killed one left";
                return 0;
            };
            Save(ThirdPair);
            return report;
        });
        EXPECT_EQ(end.Report, "");
        EXPECT_EQ(Entries(path), Holding(ThirdPair));
        break;
    }
    case Next::LoadInReadOnlyFolder: {
        ASSERT_EQ(::chmod(path.c_str(), 0555), 0);
        const FolderEntries left = Entries(path);
        const ChildEnd end = AsPlayer([this, &expected] {
            return Load() == expected ? std::string() : std::string("Load found another pair");
        });
        EXPECT_EQ(end.Report, "");
        EXPECT_EQ(Entries(path), left);
        ASSERT_EQ(::chmod(path.c_str(), 0755), 0);
        const ChildEnd finished = AsPlayer([this, &expected] {
            return Load() == expected ? std::string() : std::string("Load found another pair");
        });
        EXPECT_EQ(finished.Report, "");
        EXPECT_EQ(Entries(path), HoldingOnly(recovered));
        break;
    }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryStep, KilledSave,
                         ::testing::Combine(::testing::ValuesIn(KillPoints),
                                            ::testing::Values(Next::Load, Next::Save,
                                                              Next::LoadInReadOnlyFolder)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_Then" +
                                    NextName(std::get<1>(info.param));
                         });

namespace {

using SaveRecords = SaveFixture;

} // namespace

// A record of a save that someone else made is no record of the player's: Load and Save never
// act on it, nor on the staged file it names, and leave both alone.
TEST_F(SaveRecords, OfAnotherUserAreLeftAlone) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can make files of another user";
    Save(OldPair);
    const std::string token = "0123456789abcdef";
    const std::string record = ".abc.txt." + token + ".commit",
                      staged = ".abc.txt." + token + ".new";
    WriteBytes(PathOf(record), std::string("kabc.txt") + '\0');
    WriteBytes(PathOf(staged), NewPair.Cells);
    GiveToPlayer(PathOf(record));
    GiveToPlayer(PathOf(staged));

    EXPECT_EQ(Load(), OldPair);
    Save(ThirdPair);
    EXPECT_EQ(Load(), ThirdPair);
    EXPECT_EQ(InFolder(), (FolderEntries{{"abc.txt", ThirdPair.Cells},
                                         {"options.txt", ThirdPair.Options},
                                         {record, std::string("kabc.txt") + '\0'},
                                         {staged, NewPair.Cells}}));
}

// A record of the player's that is damaged lists nothing it could act on: the next Load only
// removes it, and the pair stays as it was.
TEST_F(SaveRecords, ThatIsDamagedOnlyGoes) {
    Save(OldPair);
    const std::string record = ".abc.txt.0123456789abcdef.commit";
    WriteBytes(PathOf(record), "kabc.txt without its end");
    EXPECT_EQ(Load(), OldPair);
    EXPECT_EQ(InFolder(), Holding(OldPair));
}
