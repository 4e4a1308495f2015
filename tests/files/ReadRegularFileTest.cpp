// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a file whole, as every file the program reads is read: only a regular file is read,
// with a cap, and whatever else lies under the name (a pipe no one writes, a device, a socket,
// a folder) is refused at once, unread.
#include "Watchdog.h"
#include "files/PosixFile.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace {

// A folder of its own for one test, removed afterwards.
class Folder {
public:
    Folder() {
        const char* temporary = std::getenv("TMPDIR");
        path = std::string(temporary && *temporary ? temporary : "/tmp") + "/files-test-XXXXXX";
        if (::mkdtemp(path.data()) == nullptr) throw std::runtime_error("no temporary folder");
    }
    ~Folder() { std::filesystem::remove_all(path); }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

    std::string At(const std::string& name) const { return path + "/" + name; }
    void Put(const std::string& name, const std::string& bytes) const {
        const TFileHandle file(::open(At(name).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644));
        ASSERT_TRUE(file.IsOpen());
        ASSERT_EQ(WriteAll(file.Get(), bytes), 0);
    }

    std::string path;
};

struct Kind {
    const char* what;
    // Makes it under the name "it" in the folder.
    std::function<void(const Folder&)> make;
    TFileBytes::Outcome result;
    std::string reason, bytes;
};

const Kind Kinds[] = {
    {"a regular file", [](const Folder& f) { f.Put("it", "abc"); }, TFileBytes::Read, "", "abc"},
    {"an empty file", [](const Folder& f) { f.Put("it", ""); }, TFileBytes::Read, "", ""},
    {"a file at the cap", [](const Folder& f) { f.Put("it", std::string(16, 'x')); },
     TFileBytes::Read, "", std::string(16, 'x')},
    {"a file one byte over the cap", [](const Folder& f) { f.Put("it", std::string(17, 'x')); },
     TFileBytes::TooLarge, "File too large", ""},
    {"a link to a regular file",
     [](const Folder& f) {
         f.Put("file", "abc");
         ASSERT_EQ(::symlink("file", f.At("it").c_str()), 0);
     },
     TFileBytes::Read, "", "abc"},
    {"nothing", [](const Folder&) {}, TFileBytes::Absent, "No such file or directory", ""},
    {"a dangling link",
     [](const Folder& f) { ASSERT_EQ(::symlink("gone", f.At("it").c_str()), 0); },
     TFileBytes::Absent, "No such file or directory", ""},
    {"a pipe no one writes",
     [](const Folder& f) { ASSERT_EQ(::mkfifo(f.At("it").c_str(), 0644), 0); }, TFileBytes::Failed,
     NotARegularFile, ""},
    {"a link to a device",
     [](const Folder& f) { ASSERT_EQ(::symlink("/dev/zero", f.At("it").c_str()), 0); },
     TFileBytes::Failed, NotARegularFile, ""},
    {"a socket",
     [](const Folder& f) {
         const TFileHandle socket(::socket(AF_UNIX, SOCK_STREAM, 0));
         sockaddr_un address{};
         address.sun_family = AF_UNIX;
         const std::string path = f.At("it");
         ASSERT_LT(path.size(), sizeof address.sun_path);
         std::strcpy(address.sun_path, path.c_str());
         ASSERT_EQ(
             ::bind(socket.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
     },
     TFileBytes::Failed, NotARegularFile, ""},
    {"a folder", [](const Folder& f) { ASSERT_EQ(::mkdir(f.At("it").c_str(), 0755), 0); },
     TFileBytes::Failed, "Is a directory", ""},
};

} // namespace

// Each kind of thing under the name is read, refused as too large, or refused unread with
// the reason, at once.
TEST(ReadRegularFile, ReadsOnlyARegularFileAndRefusesTheRestAtOnce) {
    const Watchdog guard(std::chrono::seconds(30), "reading what lies under a name");
    for (const Kind& kind : Kinds) {
        SCOPED_TRACE(kind.what);
        const Folder folder;
        kind.make(folder);
        const TFileBytes read = ReadRegularFile(AT_FDCWD, folder.At("it"), 16);
        EXPECT_EQ(read.Result, kind.result);
        EXPECT_EQ(read.Reason, kind.reason);
        EXPECT_EQ(read.Bytes, kind.bytes);
    }
}

// The first path under which anything exists is the one read, whatever it is: only where
// nothing at all exists, not even a dangling link, does the search go on.
TEST(ReadFirstPresent, ReadsTheFirstPathUnderWhichAnythingExists) {
    const Watchdog guard(std::chrono::seconds(30), "reading the first of several paths");
    const Folder folder;
    folder.Put("file", "abc");
    ASSERT_EQ(::mkfifo(folder.At("pipe").c_str(), 0644), 0);
    ASSERT_EQ(::symlink("gone", folder.At("dangling").c_str()), 0);
    const std::string file = folder.At("file"), pipe = folder.At("pipe"),
                      dangling = folder.At("dangling"), missing = folder.At("missing");

    TFoundFile found = ReadFirstPresent({missing, missing + "2", file, pipe}, 16);
    EXPECT_EQ(found.Path, file);
    EXPECT_EQ(found.File.Result, TFileBytes::Read);
    EXPECT_EQ(found.File.Bytes, "abc");

    found = ReadFirstPresent({missing, pipe, file}, 16);
    EXPECT_EQ(found.Path, pipe);
    EXPECT_EQ(found.File.Result, TFileBytes::Failed);
    EXPECT_EQ(found.File.Reason, NotARegularFile);

    found = ReadFirstPresent({dangling, file}, 16);
    EXPECT_EQ(found.Path, dangling);
    EXPECT_EQ(found.File.Result, TFileBytes::Absent);

    found = ReadFirstPresent({missing, missing + "2"}, 16);
    EXPECT_EQ(found.Path, "");
    EXPECT_EQ(found.File.Result, TFileBytes::Absent);
    EXPECT_EQ(found.File.Reason, "No such file or directory");
}
