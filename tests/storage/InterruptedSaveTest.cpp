// SPDX-License-Identifier: GPL-3.0-or-later
// A save killed before each of its calls to the system, as a crash or a power cut would stop it:
// the next Load or Save finds the old pair or the new one, never a mix, and nothing of the
// killed save stays. The save runs in a child process that the file library's call hook kills
// (SetCallHook, which only tests set); everything runs as the player, who owns the folder.
#include "ChildProcess.h"
#include "FailingDisk.h"
#include "SaveFixture.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <sstream>
#include <vector>

namespace {

const SavedPair ThirdPair = PairOf(20, 4, 6);

// How the folder is next used after the kill.
enum class Next { Load, Save, LoadInReadOnlyFolder };

std::string NextName(Next next) {
    return next == Next::Load ? "Load" : next == Next::Save ? "Save" : "LoadInReadOnlyFolder";
}

void PrintTo(Next next, std::ostream* out) {
    *out << NextName(next);
}

// A call as the killed save meets it: its name, its path and where a rename or a link leads.
std::string Described(const TCallSite& site) {
    return CallName(site.Call) + (" " + std::string(site.Path)) +
           (site.To.empty() ? "" : " -> " + std::string(site.To));
}

// Whether a pair lay in the folder before the save, and how the folder is used next.
class KilledSave : public SaveFixture,
                   public ::testing::WithParamInterface<std::tuple<bool, Next>> {
protected:
    void SetUp() override {
        SaveFixture::SetUp();
        path = folder.Path().toStdString();
        GiveToPlayer(path);
    }

    void TearDown() override {
        ::chmod(path.c_str(), 0700);
        SaveFixture::TearDown();
    }

    // The player's own folder as the save starts: the old pair, or nothing.
    void StartFolder() const {
        for (const auto& [name, content] : Entries(path)) ::unlink(PathOf(name).c_str());
        if (!std::get<0>(GetParam())) return;
        Put(OldPair);
        for (const auto& [name, content] : Entries(path)) GiveToPlayer(path + "/" + name);
    }

    // Runs a body as the player in a child process.
    ChildEnd AsPlayer(const std::function<std::string()>& body) {
        return InChild([&body] {
            if (std::string failure = BecomePlayer(); !failure.empty()) return failure;
            return body();
        });
    }

    // The calls of a save that runs to its end, one a line, as the player makes them.
    std::vector<std::string> CallsOfASave() {
        StartFolder();
        const ChildEnd end = AsPlayer([this] {
            std::string calls;
            SetCallHook([&calls](const TCallSite& site) {
                calls += Described(site) + "\n";
                return 0;
            });
            Save(NewPair);
            SetCallHook(nullptr);
            return calls;
        });
        EXPECT_EQ(end.Signal, 0);
        std::vector<std::string> calls;
        std::istringstream lines(end.Report);
        for (std::string line; std::getline(lines, line);) calls.push_back(line);
        return calls;
    }

    // The folder holding this pair alone, or nothing.
    static FolderEntries HoldingOnly(const SavedPair* pair) {
        return pair ? Holding(*pair) : FolderEntries{};
    }

    std::string path;
};

} // namespace

// Killed before any one of its calls, the save leaves what it leaves; from the rename that
// commits its record on, the next Load finds the new pair, before it the old one, and leaves
// nothing else. The next Save first finishes the killed one (the folder holds one whole pair
// when it begins its own) and then saves. A Load in a folder that has since turned read-only
// changes nothing there and still reads the pair the killed save will be finished to; once the
// folder is writable again, a Load finishes it.
TEST_P(KilledSave, BeforeAnyCallIsRecoveredToTheOldOrTheNewPair) {
    const auto& [previousPair, next] = GetParam();
    const std::vector<std::string> calls = CallsOfASave();
    const auto commit = std::find_if(calls.begin(), calls.end(), [](const std::string& call) {
        return call.rfind("renameat ", 0) == 0 && call.ends_with(".commit");
    });
    ASSERT_NE(commit, calls.end()) << "the save never committed";

    for (std::size_t killedAt = 0; killedAt < calls.size(); ++killedAt) {
        SCOPED_TRACE("killed before call " + std::to_string(killedAt) + ": " + calls[killedAt]);
        StartFolder();
        const ChildEnd killed = AsPlayer([this, killedAt] {
            std::size_t made = 0;
            SetCallHook([&made, killedAt](const TCallSite&) {
                if (made++ == killedAt) ::raise(SIGKILL);
                return 0;
            });
            Save(NewPair);
            return std::string("the save was not killed");
        });
        ASSERT_EQ(killed.Signal, SIGKILL) << killed.Report;

        const bool committed = killedAt > static_cast<std::size_t>(commit - calls.begin());
        const SavedPair* recovered = committed ? &NewPair : previousPair ? &OldPair : nullptr;
        const std::optional<SavedPair> expected =
            recovered ? std::optional<SavedPair>(*recovered) : std::nullopt;
        const auto loadsExpected = [this, &expected] {
            return Load() == expected ? std::string() : std::string("Load found another pair");
        };
        switch (next) {
        case Next::Load: {
            EXPECT_EQ(AsPlayer(loadsExpected).Report, "");
            EXPECT_EQ(Entries(path), HoldingOnly(recovered));
            break;
        }
        case Next::Save: {
            const ChildEnd end = AsPlayer([this, recovered] {
                std::string report;
                SetCallHook([this, recovered, &report](const TCallSite& site) {
                    if (CreatesFile(site) && IsCall(site, TCall::OpenAt, "*.pending") &&
                        Entries(path) != HoldingOnly(recovered))
                        report = "the save began beside what the killed one left";
                    return 0;
                });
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
            EXPECT_EQ(AsPlayer(loadsExpected).Report, "");
            EXPECT_EQ(Entries(path), left);
            ASSERT_EQ(::chmod(path.c_str(), 0755), 0);
            EXPECT_EQ(AsPlayer(loadsExpected).Report, "");
            EXPECT_EQ(Entries(path), HoldingOnly(recovered));
            break;
        }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryCall, KilledSave,
                         ::testing::Combine(::testing::Bool(),
                                            ::testing::Values(Next::Load, Next::Save,
                                                              Next::LoadInReadOnlyFolder)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param) ? "OverAPair"
                                                                        : "FirstSave") +
                                    "_Then" + NextName(std::get<1>(info.param));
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
