// Writing the saved game as one unit.
#include "WorkingFolder.h"
#include "game/GameState.h"
#include "game/THra.h"
#include "storage/SavedGame.h"
#include "vcl/FileWriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// One file operation as the writer asked for it.
struct Call {
    std::string operation, name, target;
};

class SaveGameTest : public ::testing::Test {
protected:
    void TearDown() override { FileOperations() = workingDisk; }

    // Records every file operation and lets the real one do it.
    void Record() {
        const TFileOperations real = workingDisk;
        FileOperations().Write = [this, real](const std::string& name, const std::string& bytes) {
            calls.push_back({"write", name, ""});
            return real.Write(name, bytes);
        };
        FileOperations().Rename = [this, real](const std::string& from, const std::string& to) {
            calls.push_back({"rename", from, to});
            return real.Rename(from, to);
        };
        FileOperations().Remove = [this, real](const std::string& name) {
            calls.push_back({"remove", name, ""});
            real.Remove(name);
        };
    }

    WorkingFolder folder;
    const TFileOperations workingDisk = FileOperations();
    std::vector<Call> calls;
};

std::set<std::string> Names(const WorkingFolder& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder.Path().toStdString()))
        names.insert(entry.path().filename().string());
    return names;
}

} // namespace

// Both new files are complete beside the old ones before either replaces its old file;
// "abc.txt" is replaced first and "options.txt" last, and nothing is left over.
TEST_F(SaveGameTest, WritesBothFilesInTheFolderBeforeReplacingCellsThenOptions) {
    THra board;
    board.Cells[0][0]->State = 1;
    board.Cells[3][15]->State = -1;
    TGameState state;
    state.Player1Color = 7;
    state.Turn = 1;
    folder.Write("options.txt", "010");
    folder.Write("abc.txt", std::string(64, '0'));
    const std::set<std::string> names = Names(folder);
    Record();

    SaveGame(state, board);

    ASSERT_EQ(calls.size(), 4u);
    std::set<std::string> staged;
    for (const Call& call : {calls[0], calls[1]}) {
        ASSERT_EQ(call.operation, "write");
        // A temporary file in the working directory, not one of the saved game's own.
        EXPECT_EQ(fs::absolute(call.name).parent_path(), fs::current_path());
        EXPECT_FALSE(names.count(call.name)) << call.name;
        staged.insert(call.name);
    }
    EXPECT_EQ(staged.size(), 2u);
    for (auto [call, target] :
         {std::pair{calls[2], "abc.txt"}, std::pair{calls[3], "options.txt"}}) {
        EXPECT_EQ(call.operation, "rename");
        EXPECT_EQ(call.target, target);
        EXPECT_TRUE(staged.count(call.name)) << call.name;
    }
    EXPECT_EQ(Names(folder), names);
    EXPECT_EQ(folder.Read("options.txt"), "711");
    EXPECT_EQ(folder.Read("abc.txt"), "1" + std::string(62, '0') + "2");
}
