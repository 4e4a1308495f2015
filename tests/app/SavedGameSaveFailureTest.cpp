// SPDX-License-Identifier: GPL-3.0-or-later
// Save on a disk that refuses it: the error box names the file and the reason, and the
// saved game that was there stays exactly as it was.
#include "FailingDisk.h"
#include "WindowFixture.h"
#include "vcl/FileWriter.h"

#include <QDir>
#include <cerrno>
#include <filesystem>
#include <map>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace {

std::string Reason(int error) {
    return std::generic_category().message(error);
}

// What takes the place of one of the files.
enum class Obstacle { None, Folder, Pipe };

struct SaveFailure {
    const char* name;
    // A saved game lies in the folder before the failing Save.
    bool previousGame;
    Obstacle obstacle;
    // The file the obstacle takes the name of.
    QString obstructed;
    // A folder that refuses every change, simulated through the writer's step hook.
    bool readOnly;
    // The file the error names, and why.
    std::string file, reason;
};

void PrintTo(const SaveFailure& f, std::ostream* os) {
    *os << f.name;
}

const SaveFailure Failures[] = {
    {"ReadOnlyFolder", true, Obstacle::None, "", true, "abc.txt", Reason(EACCES)},
    {"ReadOnlyFolderWithoutSavedGame", false, Obstacle::None, "", true, "abc.txt", Reason(EACCES)},
    {"CellsIsAFolder", true, Obstacle::Folder, "abc.txt", false, "abc.txt", Reason(EISDIR)},
    {"OptionsIsAFolder", true, Obstacle::Folder, "options.txt", false, "options.txt",
     Reason(EISDIR)},
    {"OptionsIsAFolderWithoutSavedGame", false, Obstacle::Folder, "options.txt", false,
     "options.txt", Reason(EISDIR)},
    {"CellsIsAPipe", true, Obstacle::Pipe, "abc.txt", false, "abc.txt", "not a regular file"},
    {"OptionsIsAPipe", true, Obstacle::Pipe, "options.txt", false, "options.txt",
     "not a regular file"},
};

// Every entry of the working directory: a file's content, or a mark for a folder or a pipe.
std::map<std::string, std::string> Entries(const WorkingFolder& folder) {
    std::map<std::string, std::string> entries;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path().toStdString())) {
        const std::string name = entry.path().filename().string();
        entries[name] = entry.is_directory() ? "<folder>"
                        : entry.is_fifo()    ? "<pipe>"
                                             : folder.Read(QString::fromStdString(name));
    }
    return entries;
}

class SaveFails : public WindowFixture, public ::testing::WithParamInterface<SaveFailure> {
protected:
    void TearDown() override {
        FileStepHook() = nullptr;
        WindowFixture::TearDown();
    }
};

} // namespace

// A Save that cannot complete shows one error naming the file and the reason, changes
// nothing in the game, and leaves the folder as it was: the saved game byte for byte, no
// file left over. Once the cause is gone, Save works again.
TEST_P(SaveFails, NamesTheFileAndLeavesTheSavedGameAsItWas) {
    const SaveFailure& f = GetParam();
    Click(MainWindow->Start);
    Press(MainWindow->Layer1, 20, 20);
    if (f.previousGame) Click(MainWindow->Save);
    Press(MainWindow->Layer2, 60, 60);
    const std::string obstructed = folder.Path(f.obstructed).toStdString();
    if (f.obstacle != Obstacle::None) QFile::remove(folder.Path(f.obstructed));
    if (f.obstacle == Obstacle::Folder) {
        ASSERT_TRUE(QDir(folder.Path()).mkdir(f.obstructed));
    }
    if (f.obstacle == Obstacle::Pipe) {
        ASSERT_EQ(::mkfifo(obstructed.c_str(), 0644), 0);
    }
    const std::map<std::string, std::string> entriesBefore = Entries(folder);
    const WindowSnapshot before = TakeSnapshot();
    if (f.readOnly) FileStepHook() = FailingStep("", "", EACCES);

    Click(MainWindow->Save);
    ASSERT_EQ(errors.size(), 1u);
    const std::string other = f.file == "abc.txt" ? "options.txt" : "abc.txt";
    EXPECT_NE(errors[0].find(f.file), std::string::npos) << errors[0];
    EXPECT_EQ(errors[0].find(other), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(f.reason), std::string::npos) << errors[0];
    EXPECT_EQ(Entries(folder), entriesBefore);
    EXPECT_EQ(Differences(before, TakeSnapshot()), std::vector<std::string>{});

    FileStepHook() = nullptr;
    if (f.obstacle == Obstacle::Folder) QDir(folder.Path(f.obstructed)).removeRecursively();
    if (f.obstacle == Obstacle::Pipe) ::unlink(obstructed.c_str());
    Click(MainWindow->Save);
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(folder.Read("options.txt"), "010");
    EXPECT_EQ(folder.Read("abc.txt"), "1" + std::string(20, '0') + "2" + std::string(42, '0'));
}

INSTANTIATE_TEST_SUITE_P(Disks, SaveFails, ::testing::ValuesIn(Failures),
                         [](const auto& info) { return std::string(info.param.name); });
