// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a file whole, as every file the program reads is read: only a regular file is read,
// with a cap, and whatever else lies under the name (a pipe no one writes, a device, a socket,
// a folder) is refused at once, unread.
#include "TemporaryFolder.h"
#include "Watchdog.h"
#include "files/PosixFile.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

// What came of a read, as TFileBytes tells it.
enum class Outcome { Read, Missing, TooLarge, Refused };

Outcome OutcomeOf(const TFileBytes& file) {
    if (!file.Error) return Outcome::Read;
    if (file.Error.Missing()) return Outcome::Missing;
    return file.Error.TooLarge() ? Outcome::TooLarge : Outcome::Refused;
}

struct Kind {
    const char* what;
    // Makes it under the name "it" in the folder.
    std::function<void(const TemporaryFolder&)> make;
    Outcome result;
    std::string reason, bytes;
};

const Kind Kinds[] = {
    {"a regular file", [](const TemporaryFolder& f) { f.Put("it", "abc"); }, Outcome::Read, "",
     "abc"},
    {"an empty file", [](const TemporaryFolder& f) { f.Put("it", ""); }, Outcome::Read, "", ""},
    {"a file at the cap", [](const TemporaryFolder& f) { f.Put("it", std::string(16, 'x')); },
     Outcome::Read, "", std::string(16, 'x')},
    {"a file one byte over the cap",
     [](const TemporaryFolder& f) { f.Put("it", std::string(17, 'x')); }, Outcome::TooLarge,
     "File too large", ""},
    {"a link to a regular file",
     [](const TemporaryFolder& f) {
         f.Put("file", "abc");
         ASSERT_EQ(::symlink("file", f.At("it").c_str()), 0);
     },
     Outcome::Read, "", "abc"},
    {"nothing", [](const TemporaryFolder&) {}, Outcome::Missing, "No such file or directory", ""},
    {"a dangling link",
     [](const TemporaryFolder& f) { ASSERT_EQ(::symlink("gone", f.At("it").c_str()), 0); },
     Outcome::Missing, "No such file or directory", ""},
    {"a pipe no one writes",
     [](const TemporaryFolder& f) { ASSERT_EQ(::mkfifo(f.At("it").c_str(), 0644), 0); },
     Outcome::Refused, NotARegularFile, ""},
    {"a link to a device",
     [](const TemporaryFolder& f) { ASSERT_EQ(::symlink("/dev/zero", f.At("it").c_str()), 0); },
     Outcome::Refused, NotARegularFile, ""},
    {"a socket",
     [](const TemporaryFolder& f) {
         const TFileHandle socket(::socket(AF_UNIX, SOCK_STREAM, 0));
         sockaddr_un address{};
         address.sun_family = AF_UNIX;
         const std::string path = f.At("it");
         ASSERT_LT(path.size(), sizeof address.sun_path);
         std::strcpy(address.sun_path, path.c_str());
         ASSERT_EQ(
             ::bind(socket.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
     },
     Outcome::Refused, NotARegularFile, ""},
    {"a folder", [](const TemporaryFolder& f) { ASSERT_EQ(::mkdir(f.At("it").c_str(), 0755), 0); },
     Outcome::Refused, "Is a directory", ""},
};

} // namespace

// Each kind of thing under the name is read, refused as too large, or refused unread with
// the reason, at once.
TEST(ReadRegularFile, ReadsOnlyARegularFileAndRefusesTheRestAtOnce) {
    const Watchdog guard(std::chrono::seconds(30), "reading what lies under a name");
    for (const Kind& kind : Kinds) {
        SCOPED_TRACE(kind.what);
        const TemporaryFolder folder;
        kind.make(folder);
        const TFileBytes read = ReadRegularFile(AT_FDCWD, folder.At("it"), 16);
        EXPECT_EQ(OutcomeOf(read), kind.result);
        EXPECT_EQ(read.Error.Reason, kind.reason);
        EXPECT_EQ(read.Bytes, kind.bytes);
    }
}

// The first path under which anything exists is the one read, whatever it is: only where
// nothing at all exists, not even a dangling link, does the search go on.
TEST(ReadFirstPresent, ReadsTheFirstPathUnderWhichAnythingExists) {
    const Watchdog guard(std::chrono::seconds(30), "reading the first of several paths");
    const TemporaryFolder folder;
    folder.Put("file", "abc");
    ASSERT_EQ(::mkfifo(folder.At("pipe").c_str(), 0644), 0);
    ASSERT_EQ(::symlink("gone", folder.At("dangling").c_str()), 0);
    const std::string file = folder.At("file"), pipe = folder.At("pipe"),
                      dangling = folder.At("dangling"), missing = folder.At("missing");

    TFoundFile found = ReadFirstPresent({missing, missing + "2", file, pipe}, 16);
    EXPECT_EQ(found.Path, file);
    EXPECT_EQ(OutcomeOf(found.File), Outcome::Read);
    EXPECT_EQ(found.File.Bytes, "abc");

    found = ReadFirstPresent({missing, pipe, file}, 16);
    EXPECT_EQ(found.Path, pipe);
    EXPECT_EQ(OutcomeOf(found.File), Outcome::Refused);
    EXPECT_EQ(found.File.Error.Reason, NotARegularFile);

    found = ReadFirstPresent({dangling, file}, 16);
    EXPECT_EQ(found.Path, dangling);
    EXPECT_EQ(OutcomeOf(found.File), Outcome::Missing);

    found = ReadFirstPresent({missing, missing + "2"}, 16);
    EXPECT_EQ(found.Path, "");
    EXPECT_EQ(OutcomeOf(found.File), Outcome::Missing);
    EXPECT_EQ(found.File.Error.Reason, "No such file or directory");
}
