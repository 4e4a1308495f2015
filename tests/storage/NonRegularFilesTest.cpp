// SPDX-License-Identifier: GPL-3.0-or-later
// What lies at a save name need not be a small regular file: a pipe, a device, a file far too
// large. Save and Load never wait on one, never read more than a saved game can hold, and
// change nothing they should not.
#include "ChildProcess.h"
#include "FailingDisk.h"
#include "SaveFixture.h"
#include "storage/SavedGame.h"
#include "vcl/Exceptions.h"
#include "vcl/FileWriter.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

enum class Kind { Pipe, DeviceLink };

struct NonRegularFile {
    const char* name;
    Kind kind;
    const char* file;
};

void PrintTo(const NonRegularFile& odd, std::ostream* out) {
    *out << odd.name;
}

const NonRegularFile NonRegularFiles[] = {
    {"PipeAsCells", Kind::Pipe, "abc.txt"},
    {"PipeAsOptions", Kind::Pipe, "options.txt"},
    {"DeviceLinkAsCells", Kind::DeviceLink, "abc.txt"},
    {"DeviceLinkAsOptions", Kind::DeviceLink, "options.txt"},
};

class AtASaveName : public SaveFixture, public ::testing::WithParamInterface<NonRegularFile> {
protected:
    // The old pair, with a pipe or a link to a device in place of one of its files.
    void SetUp() override {
        SaveFixture::SetUp();
        Put(OldPair);
        const NonRegularFile& odd = GetParam();
        const std::string path = PathOf(odd.file);
        ASSERT_EQ(::unlink(path.c_str()), 0);
        if (odd.kind == Kind::Pipe) {
            ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
        } else {
            ASSERT_EQ(::symlink("/dev/zero", path.c_str()), 0);
        }
        entries = InFolder();
    }

    FolderEntries entries;
};

} // namespace

// Save refuses a file that is not a regular one with the error box, without waiting on it, and
// writes nothing: the other file, and the pipe or the link, stay as they were.
TEST_P(AtASaveName, SaveRefusesItWithoutWaiting) {
    const ChildEnd end = InChild([this] {
        try {
            Save(NewPair);
        } catch (const EFCreateError& error) {
            return std::string(error.what());
        }
        return std::string("the save went through");
    });
    EXPECT_EQ(end.Signal, 0) << "the save blocked";
    EXPECT_EQ(end.Report,
              "Could not save \"" + std::string(GetParam().file) + "\": not a regular file.");
    EXPECT_EQ(InFolder(), entries);
}

// Load refuses such a file with the error box naming it, without waiting on it or reading it:
// nothing is loaded, and the pipe or the link stays as it was.
TEST_P(AtASaveName, LoadRefusesItWithoutWaiting) {
    const ChildEnd end = InChild([this] {
        try {
            return Load() ? std::string("a game was loaded") : std::string("nothing was said");
        } catch (const EFOpenError& error) {
            return std::string(error.what());
        }
    });
    EXPECT_EQ(end.Signal, 0) << "the load blocked";
    EXPECT_EQ(end.Report,
              "Could not load \"" + std::string(GetParam().file) + "\": not a regular file.");
    EXPECT_EQ(InFolder(), entries);
}

INSTANTIATE_TEST_SUITE_P(Kinds, AtASaveName, ::testing::ValuesIn(NonRegularFiles),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {

// A file of the given size: the text, then white space, or holes where the file is larger
// than a saved game can be.
void PutSized(const std::string& path, const std::string& text, off_t size) {
    WriteBytes(path, size <= off_t{1 << 20} ? text + std::string(size - text.size(), ' ') : text);
    ASSERT_EQ(::truncate(path.c_str(), size), 0);
}

struct LargeFile {
    const char* name;
    const char* file;
    off_t size;
    // Load's error; empty when the pair loads.
    std::string error;
};

void PrintTo(const LargeFile& large, std::ostream* out) {
    *out << large.name;
}

constexpr off_t Limit = LargestSavedFile;

const LargeFile LargeFiles[] = {
    {"CellsAtTheLimit", "abc.txt", Limit, ""},
    {"OptionsAtTheLimit", "options.txt", Limit, ""},
    {"CellsOneByteOver", "abc.txt", Limit + 1, "Could not load \"abc.txt\": File too large."},
    {"OptionsOneByteOver", "options.txt", Limit + 1,
     "Could not load \"options.txt\": File too large."},
    {"CellsOfTwoGigabytes", "abc.txt", off_t{2} << 30,
     "Could not load \"abc.txt\": File too large."},
};

class LargeSavedFile : public SaveFixture, public ::testing::WithParamInterface<LargeFile> {};

} // namespace

// A file larger than a saved game can be is refused by Load with the error box naming it,
// unread (a huge sparse file costs neither time nor memory: see bench/saved_game_bench.cpp);
// one just at the limit loads.
TEST_P(LargeSavedFile, IsRefusedByLoadNamingIt) {
    const LargeFile& large = GetParam();
    Put(OldPair);
    const std::string& text =
        std::string(large.file) == "abc.txt" ? OldPair.Cells : OldPair.Options;
    PutSized(PathOf(large.file), text, large.size);
    try {
        EXPECT_EQ(Load(), OldPair);
        EXPECT_EQ(large.error, "");
    } catch (const EFOpenError& error) {
        EXPECT_EQ(error.what(), large.error);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, LargeSavedFile, ::testing::ValuesIn(LargeFiles),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {

struct stat StatusOf(const std::string& path) {
    struct stat status {};
    ::lstat(path.c_str(), &status);
    return status;
}

using OversizedOldFile = SaveFixture;

} // namespace

// Save replaces a huge old file like any other, and a save that fails after replacing it puts
// the very same file back: kept by a hard link, it was never copied.
TEST_F(OversizedOldFile, IsReplacedOrPutBackWithoutACopy) {
    Put(OldPair);
    PutSized(PathOf("abc.txt"), OldPair.Cells, off_t{2} << 30);
    const struct stat huge = StatusOf(PathOf("abc.txt"));

    FileStepHook() = FailingStep("replace", "options.txt", EACCES);
    EXPECT_THROW(Save(NewPair), EFCreateError);
    const struct stat back = StatusOf(PathOf("abc.txt"));
    EXPECT_EQ(back.st_ino, huge.st_ino);
    EXPECT_EQ(back.st_size, huge.st_size);
    EXPECT_EQ(ReadBytes(PathOf("options.txt")), OldPair.Options);

    FileStepHook() = nullptr;
    Save(NewPair);
    EXPECT_EQ(OnDisk(), NewPair);
    EXPECT_EQ(InFolder().size(), 2u);
}

// Where the file system has no hard links, the old files are kept as copies; a file too large
// to be a saved game is not copied, and the save is refused with both files as they were.
TEST_F(OversizedOldFile, WithoutHardLinksIsRefused) {
    Put(OldPair);
    PutSized(PathOf("options.txt"), OldPair.Options, Limit + 1);
    FileStepHook() = FailingStep("keep", "", EPERM);
    try {
        Save(NewPair);
        FAIL() << "the save copied a file too large to be a saved game";
    } catch (const EFCreateError& error) {
        EXPECT_STREQ(error.what(), "Could not save \"options.txt\": File too large.");
    }
    EXPECT_EQ(ReadBytes(PathOf("abc.txt")), OldPair.Cells);
    EXPECT_EQ(StatusOf(PathOf("options.txt")).st_size, Limit + 1);
    EXPECT_EQ(InFolder().size(), 2u);
}
