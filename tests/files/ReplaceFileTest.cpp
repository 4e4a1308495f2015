// SPDX-License-Identifier: GPL-3.0-or-later
// Replacing one file in one step, without a lock: a new file beside it, synced, then renamed
// over it. The old file or the new one is always there whole, and nothing of the replace is
// left beside it.
#include "FailingDisk.h"
#include "TemporaryFolder.h"
#include "ThePlayer.h"
#include "Watchdog.h"
#include "files/FileWriter.h"
#include "files/PosixFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>

namespace {

class ReplaceFileTest : public ::testing::Test {
protected:
    ~ReplaceFileTest() override {
        SetCallHook(nullptr);
        std::filesystem::permissions(folder.At(""), std::filesystem::perms::owner_all);
    }

    // What the folder holds: each name with the content of a regular file, or "<link>" for a
    // link and "<other>" for anything else.
    std::map<std::string, std::string> Held() const {
        std::map<std::string, std::string> held;
        for (const auto& entry : std::filesystem::directory_iterator(folder.At(""))) {
            const std::string name = entry.path().filename().string();
            if (entry.is_symlink())
                held[name] = "<link>";
            else if (entry.is_regular_file())
                held[name] = ReadRegularFile(AT_FDCWD, entry.path().string(), 1024).Bytes;
            else
                held[name] = "<other>";
        }
        return held;
    }

    static mode_t Mode(const std::string& path) {
        struct stat status {};
        EXPECT_EQ(::stat(path.c_str(), &status), 0);
        return status.st_mode & 07777;
    }

    TemporaryFolder folder;
};

} // namespace

// A new file is made with the ordinary permissions, and an old one replaced by a new file
// under its name that keeps its permissions, a path relative to the working directory too.
TEST_F(ReplaceFileTest, MakesANewFileOrPutsOneInPlaceOfTheOld) {
    const std::string path = folder.At("game");
    EXPECT_FALSE(ReplaceFile(path, "first"));
    const mode_t mask = ::umask(0);
    ::umask(mask);
    EXPECT_EQ(Mode(path), 0666 & ~mask);

    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    struct stat before {};
    ASSERT_EQ(::stat(path.c_str(), &before), 0);
    const std::filesystem::path working = std::filesystem::current_path();
    std::filesystem::current_path(folder.At(""));
    EXPECT_FALSE(ReplaceFile("game", "second"));
    std::filesystem::current_path(working);
    struct stat after {};
    ASSERT_EQ(::stat(path.c_str(), &after), 0);
    // Renamed over it, not written into it.
    EXPECT_NE(after.st_ino, before.st_ino);
    EXPECT_EQ(Mode(path), 0640u);
    EXPECT_EQ(Held(), (std::map<std::string, std::string>{{"game", "second"}}));
}

// A name that is the player's own link stays the link, and the file it leads to gets the
// bytes.
TEST_F(ReplaceFileTest, KeepsThePlayersLink) {
    folder.Put("real", "old");
    ASSERT_EQ(::symlink("real", folder.At("game").c_str()), 0);
    EXPECT_FALSE(ReplaceFile(folder.At("game"), "new"));
    EXPECT_EQ(Held(), (std::map<std::string, std::string>{{"game", "<link>"}, {"real", "new"}}));
}

// What may not be replaced is refused before anything is written, naming the path as it was
// given and saying why; a pipe is never waited on.
TEST_F(ReplaceFileTest, RefusesWhatItMayNotReplace) {
    const struct {
        const char* what;
        std::string path;
        std::function<void()> make;
        std::string reason;
        // Tried as the player, for whom permissions count, in a folder of the player's.
        bool asThePlayer;
    } cases[] = {
        {"a folder", folder.At("it"), [&] { std::filesystem::create_directory(folder.At("it")); },
         "Is a directory", false},
        {"a path that ends in a slash", folder.At("it/"),
         [&] { std::filesystem::create_directory(folder.At("it")); }, "Is a directory", false},
        {"a pipe", folder.At("it"), [&] { ASSERT_EQ(::mkfifo(folder.At("it").c_str(), 0644), 0); },
         NotARegularFile, false},
        {"a missing folder", folder.At("none/it"), [] {}, "No such file or directory", false},
        {"a read-only file", folder.At("it"),
         [&] {
             folder.Put("it", "old");
             GiveToPlayer(folder.At("it"));
             ASSERT_EQ(::chmod(folder.At("it").c_str(), 0444), 0);
         },
         "Permission denied", true},
        {"a folder the player may not write", folder.At("it"),
         [&] {
             folder.Put("it", "old");
             GiveToPlayer(folder.At("it"));
             ASSERT_EQ(::chmod(folder.At("").c_str(), 0555), 0);
         },
         "Permission denied", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::permissions(folder.At(""), std::filesystem::perms::owner_all);
        std::filesystem::remove_all(folder.At("it"));
        GiveToPlayer(folder.At(""));
        c.make();
        const auto before = Held();
        const Watchdog guard(std::chrono::seconds(10), c.what);
        std::optional<OpeningAsPlayer> player;
        if (c.asThePlayer) player.emplace();
        const TFileError error = ReplaceFile(c.path, "new");
        player.reset();
        EXPECT_EQ(error.File, c.path);
        EXPECT_EQ(error.Reason, c.reason);
        EXPECT_EQ(Held(), before);
    }
}

// Whichever of its calls to the system fails, the replace says so, naming the path, and the
// folder holds the old file (or none) and nothing else, or, when what failed came after the
// rename, the new file and nothing else; or the failure was one it can do without, and the
// new file is in place.
TEST_F(ReplaceFileTest, FailingAtAnyCallLeavesTheOldFileOrTheNewAlone) {
    for (const bool old : {true, false}) {
        for (int failing = 0;; ++failing) {
            std::filesystem::remove_all(folder.At("game"));
            if (old) folder.Put("game", "old");
            std::string failed;
            SetCallHook(FailingCallNumber(failing, EIO, failed));
            const TFileError error = ReplaceFile(folder.At("game"), "new");
            SetCallHook(nullptr);
            // Past the last call: each has failed once.
            if (failed.empty()) break;
            SCOPED_TRACE((old ? "over an old file, call " : "a new file, call ") +
                         std::to_string(failing) + ": " + failed);
            using Names = std::map<std::string, std::string>;
            const Names oldOnly = old ? Names{{"game", "old"}} : Names{};
            const Names newOnly{{"game", "new"}};
            const Names held = Held();
            std::string names;
            for (const auto& [name, content] : held) names += " " + name + ": " + content;
            if (!error) {
                // A call whose failure changes nothing: the close of a file only looked at,
                // an owner the player may not give.
                EXPECT_EQ(held, newOnly) << "the folder holds" << names;
                continue;
            }
            EXPECT_EQ(error.File, folder.At("game"));
            EXPECT_EQ(error.Reason, ErrorText(EIO));
            EXPECT_TRUE(held == oldOnly || held == newOnly) << "the folder holds" << names;
        }
    }
}
