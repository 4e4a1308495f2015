// SPDX-License-Identifier: GPL-3.0-or-later
// Saving onto a real disk that runs out: a file-size limit and a full small file system. Every
// failed write is reported with the file and the reason, and the saved pair stays as it was.
#include "ChildProcess.h"
#include "SaveFixture.h"
#include "vcl/Application.h"
#include "vcl/Exceptions.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

// The error a save must raise, or empty for a save that must succeed.
std::string SaveFailure(const std::function<void()>& save) {
    try {
        save();
    } catch (const EFCreateError& error) {
        return error.what();
    }
    return {};
}

struct SizeLimit {
    rlim_t bytes;
    // The message of the failed save; empty when the limit leaves room for it.
    std::string error;
};

void PrintTo(const SizeLimit& limit, std::ostream* out) {
    *out << limit.bytes << " bytes";
}

const std::string CellsTooLarge = "Could not save \"abc.txt\": " + Reason(EFBIG) + ".";

const SizeLimit SizeLimits[] = {
    // Not even the save's record fits.
    {1, CellsTooLarge},
    // The cells are cut off part of the way.
    {32, CellsTooLarge},
    {63, CellsTooLarge},
    {64, ""},
};

class SaveUnderSizeLimit : public SaveFixture, public ::testing::WithParamInterface<SizeLimit> {};

} // namespace

// Past a file-size limit a write fails: the program, started as it always is, is not ended by
// the limit's signal, and Save reports the file that does not fit; the old pair stays, and
// nothing of the save is left.
TEST_P(SaveUnderSizeLimit, ReportsTheFileAndKeepsThePair) {
    const SizeLimit& limit = GetParam();
    Save(OldPair);
    const ChildEnd end = InChild([this, &limit] {
        int argc = 0;
        TApplication application(argc, nullptr);
        const rlimit size{limit.bytes, limit.bytes};
        if (::setrlimit(RLIMIT_FSIZE, &size) != 0) return std::string("no file-size limit");
        return SaveFailure([this] { Save(NewPair); });
    });
    ASSERT_EQ(end.Signal, 0) << strsignal(end.Signal);
    EXPECT_EQ(end.Report, limit.error);
    const SavedPair& saved = limit.error.empty() ? NewPair : OldPair;
    EXPECT_EQ(InFolder(), Holding(saved));
}

INSTANTIATE_TEST_SUITE_P(Limits, SaveUnderSizeLimit, ::testing::ValuesIn(SizeLimits));

namespace {

// A small file system of its own for a child process: a tmpfs of this many bytes mounted over
// the folder, in a mount namespace of the child's own (and a user namespace where the tests
// do not run as root). Empty, or why it could not be had.
std::string MountSmallDisk(const std::string& folder, int bytes) {
    const uid_t user = ::geteuid();
    const gid_t group = ::getegid();
    if (user != 0) {
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
            return std::string("no user namespace: ") + std::strerror(errno);
        const std::string maps[][2] = {{"/proc/self/setgroups", "deny"},
                                       {"/proc/self/uid_map", "0 " + std::to_string(user) + " 1"},
                                       {"/proc/self/gid_map", "0 " + std::to_string(group) + " 1"}};
        for (const auto& [file, line] : maps) WriteBytes(file, line);
    } else if (::unshare(CLONE_NEWNS) != 0) {
        return std::string("no mount namespace: ") + std::strerror(errno);
    }
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("tmpfs", folder.c_str(), "tmpfs", 0, ("size=" + std::to_string(bytes)).c_str()) !=
            0)
        return std::string("cannot mount a small file system: ") + std::strerror(errno);
    return {};
}

// Fills the current folder's file system to the last byte, then frees this many pages of it.
bool FillLeaving(int pages) {
    const int filler = ::open("filler", O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const std::string block(4096, 'x');
    off_t full = 0;
    for (ssize_t written; (written = ::write(filler, block.data(), block.size())) > 0;)
        full += written;
    const bool filled = errno == ENOSPC && ::ftruncate(filler, full - off_t{pages} * 4096) == 0;
    ::close(filler);
    return filled;
}

struct FreeSpace {
    const char* name;
    int pages;
    // The message of the failed save; empty when the space is enough.
    std::string error;
};

void PrintTo(const FreeSpace& space, std::ostream* out) {
    *out << space.name;
}

const std::string NoSpace = ": " + Reason(ENOSPC) + ".";

// Each file of the save, its record included, takes one page.
const FreeSpace Spaces[] = {
    {"NoRoomForTheRecord", 0, "Could not save \"abc.txt\"" + NoSpace},
    {"NoRoomForTheCells", 1, "Could not save \"abc.txt\"" + NoSpace},
    {"NoRoomForTheOptions", 2, "Could not save \"options.txt\"" + NoSpace},
    {"RoomForAll", 3, ""},
};

class SaveOnFullDisk : public SaveFixture, public ::testing::WithParamInterface<FreeSpace> {};

} // namespace

// On a full file system Save reports the file that found no room; the old pair stays byte for
// byte beside nothing of the save's, and once there is room again the next save succeeds.
TEST_P(SaveOnFullDisk, ReportsTheFileAndKeepsThePair) {
    const FreeSpace& space = GetParam();
    const std::string disk = PathOf("disk");
    ASSERT_EQ(::mkdir(disk.c_str(), 0755), 0);
    const ChildEnd end = InChild([this, &disk, &space] {
        if (std::string failure = MountSmallDisk(disk, 64 * 1024); !failure.empty())
            return "skip: " + failure;
        if (::chdir(disk.c_str()) != 0) return std::string("cannot enter the small disk");
        Save(OldPair);
        if (!FillLeaving(space.pages)) return std::string("cannot fill the small disk");
        const std::string error = SaveFailure([this] { Save(NewPair); });
        if (error != space.error) return "the save said \"" + error + '"';
        const SavedPair saved = space.error.empty() ? NewPair : OldPair;
        FolderEntries entries = Entries(".");
        entries.erase("filler");
        if (entries != Holding(saved))
            return std::string("the folder does not hold the pair alone");
        ::unlink("filler");
        Save(NewPair);
        if (Entries(".").size() != 2 || ReadBytes("abc.txt") != NewPair.Cells)
            return std::string("the save after the disk was freed failed");
        return std::string();
    });
    if (end.Report.rfind("skip: ", 0) == 0) GTEST_SKIP() << end.Report.substr(6);
    ASSERT_EQ(end.Signal, 0) << strsignal(end.Signal);
    EXPECT_EQ(end.Report, "");
}

INSTANTIATE_TEST_SUITE_P(Pages, SaveOnFullDisk, ::testing::ValuesIn(Spaces),
                         [](const auto& info) { return std::string(info.param.name); });
