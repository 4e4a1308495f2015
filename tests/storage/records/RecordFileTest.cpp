// SPDX-License-Identifier: GPL-3.0-or-later
// Record files on the real file system: a record is read only from a regular file of at most
// 1 MiB, never waited on, and whatever else lies under its name gets one error naming it; a
// record is written in one step, or not at all.
#include "ThePlayer.h"
#include "Watchdog.h"
#include "storage/RecordError.h"
#include "storage/RecordReader.h"
#include "storage/RecordWriter.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A folder of its own for one test, removed afterwards.
class RecordFolder : public ::testing::Test {
protected:
    RecordFolder() {
        const char* temporary = std::getenv("TMPDIR");
        folder = std::string(temporary && *temporary ? temporary : "/tmp") + "/records-XXXXXX";
        if (::mkdtemp(folder.data()) == nullptr) throw std::runtime_error("no temporary folder");
    }
    ~RecordFolder() override {
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
        std::filesystem::remove_all(folder);
    }

    std::string At(const std::string& name) const { return folder + "/" + name; }
    void Put(const std::string& name, const std::string& bytes) const {
        std::ofstream(At(name), std::ios::binary) << bytes;
    }
    // The names in the folder, in order.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // The reason ReadRecord gives for the file, or empty when it reads it.
    static std::string Refusal(const std::string& path) {
        try {
            ReadRecord(path);
            return {};
        } catch (const RecordError& error) {
            EXPECT_EQ(error.File(), path);
            return error.what();
        }
    }

    std::string folder;
};

GameRecord AGame() {
    GameRecord record;
    record.Sides[0].Name = "Anna";
    record.Sides[1] = {"Ben", engine::Level::Good, 4};
    record.Date = {2024, 5, 1, 14, 3, 27, 120};
    record.Moves = {0, 21, 1};
    return record;
}

} // namespace

// A regular file is read, through a link too, up to 1 MiB and no further; a pipe, a device
// or a folder is refused at once, unread, and a missing file or one the player may not read
// is named with the system's reason.
TEST_F(RecordFolder, ReadsOnlyARegularFileOfAtMostOneMebibyte) {
    const std::string text = RecordText(AGame(), "game.glimmora");
    // Comments make it exactly 1 MiB, then one byte more.
    std::string padding = "#" + std::string(LargestRecordFile - text.size() - 2, 'x') + "\n";
    const struct {
        const char* what;
        std::function<void()> make;
        std::string error;
    } cases[] = {
        {"a regular file", [&] { Put("it", text); }, ""},
        {"a file of 1 MiB", [&] { Put("it", text + padding); }, ""},
        {"a link to a record",
         [&] {
             Put("game", text);
             ASSERT_EQ(::symlink("game", At("it").c_str()), 0);
         },
         ""},
        {"a file of 1 MiB and a byte", [&] { Put("it", text + "#" + padding); },
         "larger than 1 MiB, which no game record is"},
        {"nothing", [] {}, "No such file or directory"},
        {"a dangling link", [&] { ASSERT_EQ(::symlink("gone", At("it").c_str()), 0); },
         "No such file or directory"},
        {"a folder", [&] { std::filesystem::create_directory(At("it")); }, "Is a directory"},
        {"a pipe no one writes", [&] { ASSERT_EQ(::mkfifo(At("it").c_str(), 0644), 0); },
         "not a regular file"},
        {"a link to a device", [&] { ASSERT_EQ(::symlink("/dev/zero", At("it").c_str()), 0); },
         "not a regular file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(At("it"));
        std::filesystem::remove_all(At("game"));
        c.make();
        const Watchdog guard(std::chrono::seconds(10), c.what);
        EXPECT_EQ(Refusal(At("it")),
                  c.error.empty() ? "" : "\"" + At("it") + "\": " + c.error + ".");
    }
    {
        SCOPED_TRACE("a file the player may not read");
        GiveToPlayer(folder);
        Put("secret", text);
        ASSERT_EQ(::chmod(At("secret").c_str(), 0), 0);
        const OpeningAsPlayer player;
        EXPECT_EQ(Refusal(At("secret")), "\"" + At("secret") + "\": Permission denied.");
    }
}

// A record is written to a new file beside the old one and renamed over it: it reads back as
// it was, the old file is replaced whole, and nothing else is left in the folder.
TEST_F(RecordFolder, WritesARecordThatReadsBack) {
    GameRecord record = AGame();
    WriteRecord(At("game.glimmora"), record);
    EXPECT_EQ(ReadRecord(At("game.glimmora")), record);
    record.Moves.push_back(2);
    record.Result = RecordResult::DrawAgreed;
    WriteRecord(At("game.glimmora"), record);
    EXPECT_EQ(ReadRecord(At("game.glimmora")), record);
    EXPECT_EQ(Names(), std::vector<std::string>{"game.glimmora"});
}

// What cannot be written leaves the old record as it was, and the error names the file: a
// record the reader would refuse, before anything is written, and a folder the player may not
// write.
TEST_F(RecordFolder, LeavesTheOldRecordWhenItCannotWrite) {
    const std::string path = At("game.glimmora");
    WriteRecord(path, AGame());
    GameRecord spoilt = AGame();
    spoilt.Sides[1].Name = "Benedikta";
    try {
        WriteRecord(path, spoilt);
        ADD_FAILURE() << "a name of nine characters written";
    } catch (const RecordError& error) {
        EXPECT_EQ(error.what(), "\"" + path +
                                    "\", line 3: the name of player 2 \"Benedikta\" is longer "
                                    "than 8 characters.");
    }
    EXPECT_EQ(ReadRecord(path), AGame());

    GiveToPlayer(folder);
    GiveToPlayer(path);
    ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
    GameRecord longer = AGame();
    longer.Moves.push_back(2);
    try {
        const OpeningAsPlayer player;
        WriteRecord(path, longer);
        ADD_FAILURE() << "written in a folder the player may not write";
    } catch (const RecordError& error) {
        EXPECT_EQ(error.what(), "\"" + path + "\": Permission denied.");
    }
    EXPECT_EQ(Names(), std::vector<std::string>{"game.glimmora"});
    EXPECT_EQ(ReadRecord(path), AGame());
}

// The error of a record that does not parse names the path as it was given, relative paths
// and bytes that are no UTF-8 included.
TEST_F(RecordFolder, NamesTheFileAsItWasGiven) {
    const std::string name = "ga\xFFme.glimmora";
    Put(name, "glimmora record 1\nname 1: \"Anna\"\nname 1: \"Ben\"\n");
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    EXPECT_EQ(Refusal(name), "\"" + name + "\", line 3: a second \"name 1\" line.");
    std::filesystem::current_path(before);
}
