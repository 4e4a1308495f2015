// Save on a disk that refuses it: the error box names the file and the reason, and the
// saved game that was there stays exactly as it was.
#include "WindowFixture.h"
#include "vcl/FileWriter.h"

#include <QDir>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <map>
#include <system_error>

namespace {

std::string Reason(int error) {
    return std::generic_category().message(error);
}

struct SaveFailure {
    const char* name;
    // A saved game lies in the folder before the failing Save.
    bool previousGame;
    // A folder takes the name of one of the files; empty for none.
    QString folderNamed;
    // Breaks the disk through the file operations; nothing for a real failure.
    std::function<void(TFileOperations&)> breakDisk;
    // The file the error names, and why.
    std::string file, reason;
};

void PrintTo(const SaveFailure& f, std::ostream* os) {
    *os << f.name;
}

// A folder that takes no new file and lets none be renamed or removed.
void ReadOnly(TFileOperations& ops) {
    auto refuse = [](const std::string&, const std::string&) { return Reason(EACCES); };
    ops.Write = refuse;
    ops.Rename = refuse;
    ops.Remove = [](const std::string&) {};
}

const SaveFailure Failures[] = {
    {"ReadOnlyFolder", true, "", ReadOnly, "abc.txt", Reason(EACCES)},
    {"ReadOnlyFolderWithoutSavedGame", false, "", ReadOnly, "abc.txt", Reason(EACCES)},
    {"CellsIsAFolder", true, "abc.txt", nullptr, "abc.txt", Reason(EISDIR)},
    {"OptionsIsAFolder", true, "options.txt", nullptr, "options.txt", Reason(EISDIR)},
    {"OptionsIsAFolderWithoutSavedGame", false, "options.txt", nullptr, "options.txt",
     Reason(EISDIR)},
};

// Every entry of the working directory: a file's content, or a mark for a folder.
std::map<std::string, std::string> Entries(const WorkingFolder& folder) {
    std::map<std::string, std::string> entries;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path().toStdString())) {
        const std::string name = entry.path().filename().string();
        entries[name] =
            entry.is_directory() ? "<folder>" : folder.Read(QString::fromStdString(name));
    }
    return entries;
}

class SaveFails : public WindowFixture, public ::testing::WithParamInterface<SaveFailure> {
protected:
    void TearDown() override {
        FileOperations() = workingDisk;
        WindowFixture::TearDown();
    }

    const TFileOperations workingDisk = FileOperations();
};

} // namespace

// A Save that cannot complete shows one error naming the file and the reason, changes
// nothing in the game, and leaves the folder as it was: the saved game byte for byte, no
// file left over. Once the cause is gone, Save works again.
TEST_P(SaveFails, NamesTheFileAndLeavesTheSavedGameAsItWas) {
    const SaveFailure& f = GetParam();
    Click(Form1->Start);
    Press(Form1->Image1, 20, 20);
    if (f.previousGame) Click(Form1->Save);
    Press(Form1->Image2, 60, 60);
    if (!f.folderNamed.isEmpty()) {
        QFile::remove(folder.Path(f.folderNamed));
        ASSERT_TRUE(QDir(folder.Path()).mkdir(f.folderNamed));
    }
    const std::map<std::string, std::string> entriesBefore = Entries(folder);
    const WindowSnapshot before = TakeSnapshot();
    if (f.breakDisk) f.breakDisk(FileOperations());

    Click(Form1->Save);
    ASSERT_EQ(errors.size(), 1u);
    const std::string other = f.file == "abc.txt" ? "options.txt" : "abc.txt";
    EXPECT_NE(errors[0].find(f.file), std::string::npos) << errors[0];
    EXPECT_EQ(errors[0].find(other), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(f.reason), std::string::npos) << errors[0];
    EXPECT_EQ(Entries(folder), entriesBefore);
    EXPECT_EQ(Differences(before, TakeSnapshot()), std::vector<std::string>{});

    FileOperations() = workingDisk;
    if (!f.folderNamed.isEmpty()) QDir(folder.Path(f.folderNamed)).removeRecursively();
    Click(Form1->Save);
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(folder.Read("options.txt"), "010");
    EXPECT_EQ(folder.Read("abc.txt"), "1" + std::string(20, '0') + "2" + std::string(42, '0'));
}

INSTANTIATE_TEST_SUITE_P(Disks, SaveFails, ::testing::ValuesIn(Failures),
                         [](const auto& info) { return std::string(info.param.name); });
