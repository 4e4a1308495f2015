// SPDX-License-Identifier: GPL-3.0-or-later
// What a save does with the permissions of the files it replaces: a file the player may not
// write is refused, and the others keep their permissions and their owner.
#include "ChildProcess.h"
#include "SaveFixture.h"
#include "vcl/Exceptions.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

mode_t ModeOf(const std::string& path) {
    struct stat status {};
    ::lstat(path.c_str(), &status);
    return status.st_mode & 07777;
}

class SaveFilePermissions : public SaveFixture {
protected:
    // The old pair in the player's own folder, one file of it read-only.
    void PutReadOnly(const std::string& name) {
        Put(OldPair);
        for (const auto& [entry, content] : InFolder()) GiveToPlayer(PathOf(entry));
        GiveToPlayer(folder.Path().toStdString());
        ASSERT_EQ(::chmod(PathOf(name).c_str(), 0444), 0);
    }
};

class ReadOnlyFile : public SaveFilePermissions,
                     public ::testing::WithParamInterface<const char*> {};

} // namespace

// Save opens each file as one it may write: a read-only one, which the folder would let it
// replace, is refused with the error box naming it, and both files stay as they were.
TEST_P(ReadOnlyFile, IsRefusedAndBothStay) {
    const std::string name = GetParam();
    PutReadOnly(name);
    const ChildEnd end = InChild([this] {
        if (std::string failure = BecomePlayer(); !failure.empty()) return failure;
        try {
            Save(NewPair);
        } catch (const EFCreateError& error) {
            return std::string(error.what());
        }
        return std::string("the save replaced a read-only file");
    });
    EXPECT_EQ(end.Report, "Could not save \"" + name + "\": " + Reason(EACCES) + ".");
    EXPECT_EQ(InFolder(), Holding(OldPair));
    EXPECT_EQ(ModeOf(PathOf(name)), 0444u);
}

INSTANTIATE_TEST_SUITE_P(EitherFile, ReadOnlyFile, ::testing::Values("abc.txt", "options.txt"),
                         [](const auto& info) {
                             return std::string(info.param) == "abc.txt" ? "Cells" : "Options";
                         });

// Each replaced file keeps the permissions it had, private or shared, whatever the umask.
TEST_F(SaveFilePermissions, ReplacedFilesKeepTheirPermissions) {
    const std::pair<mode_t, mode_t> modes[] = {{0600, 0640}, {0664, 0604}, {0644, 0600}};
    for (auto [cells, options] : modes) {
        SCOPED_TRACE(cells);
        Put(OldPair);
        ASSERT_EQ(::chmod(PathOf("abc.txt").c_str(), cells), 0);
        ASSERT_EQ(::chmod(PathOf("options.txt").c_str(), options), 0);
        const mode_t umask = ::umask(077);
        Save(NewPair);
        ::umask(umask);
        EXPECT_EQ(OnDisk(), NewPair);
        EXPECT_EQ(ModeOf(PathOf("abc.txt")), cells);
        EXPECT_EQ(ModeOf(PathOf("options.txt")), options);
    }
}

// New files get ordinary read and write permission, as far as the umask allows.
TEST_F(SaveFilePermissions, NewFilesGetReadAndWritePermission) {
    for (const mode_t umask : {mode_t{022}, mode_t{077}}) {
        ::unlink(PathOf("abc.txt").c_str());
        ::unlink(PathOf("options.txt").c_str());
        const mode_t previous = ::umask(umask);
        Save(NewPair);
        ::umask(previous);
        EXPECT_EQ(ModeOf(PathOf("abc.txt")), 0666 & ~umask);
        EXPECT_EQ(ModeOf(PathOf("options.txt")), 0666 & ~umask);
    }
}

// Saved by root, as an administrator might, the files stay the player's, not root's.
TEST_F(SaveFilePermissions, ReplacedFilesKeepTheirOwner) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
    Put(OldPair);
    GiveToPlayer(PathOf("abc.txt"));
    GiveToPlayer(PathOf("options.txt"));
    Save(NewPair);
    for (const char* name : {"abc.txt", "options.txt"}) {
        struct stat status {};
        ASSERT_EQ(::lstat(PathOf(name).c_str(), &status), 0);
        EXPECT_EQ(status.st_uid, PlayerUser()) << name;
        EXPECT_EQ(status.st_gid, PlayerGroup()) << name;
    }
    EXPECT_EQ(OnDisk(), NewPair);
}
