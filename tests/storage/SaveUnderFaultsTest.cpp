// Saving while the disk fails part of the way: the previous saved pair survives byte for
// byte, nothing temporary is left behind, and the error names the file that failed.
#include "WorkingFolder.h"
#include "game/GameState.h"
#include "game/THra.h"
#include "storage/SavedGame.h"
#include "vcl/Exceptions.h"
#include "vcl/FileWriter.h"

#include <QDir>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <set>
#include <string>

namespace {

// True for the temporary a save writes first, beside the file it is meant to become.
bool StagedFor(const std::string& name, const std::string& file) {
    return name != file && name.rfind(file, 0) == 0;
}

enum class Step { Write, Rename };

struct Fault {
    const char* name;
    Step step;
    // The file whose step fails.
    const char* file;
    const char* reason;
    // A saved pair already lies in the folder.
    bool previousPair;
};

// Names the case in test listings.
void PrintTo(const Fault& fault, std::ostream* out) {
    *out << fault.name;
}

const Fault Faults[] = {
    {"FirstWriteDiskFull", Step::Write, "abc.txt", "No space left on device", true},
    {"SecondWriteDiskFull", Step::Write, "options.txt", "No space left on device", true},
    {"FirstRenameRefused", Step::Rename, "abc.txt", "Permission denied", true},
    {"SecondRenameRefused", Step::Rename, "options.txt", "Permission denied", true},
    {"SecondWriteDiskFullOnFirstSave", Step::Write, "options.txt", "No space left on device",
     false},
    {"SecondRenameRefusedOnFirstSave", Step::Rename, "options.txt", "Permission denied", false},
};

// A board without a window, and the real file operations put back after each test.
class SaveFixture : public ::testing::Test {
protected:
    void SetUp() override {
        GameState = TGameState{};
        board.emplace();
        real = FileOperations();
    }

    void TearDown() override {
        FileOperations() = real;
        board.reset();
    }

    // A position of its own for each save, so that old and new files differ.
    void SetPosition(int moves, int player1Color, int player2Color) {
        for (int k = 0; k < 64; ++k) board->Cells[k / 16][k % 16]->State = 0;
        for (int k = 0; k < moves; ++k) board->Cells[k / 16][k % 16]->State = k % 2 ? -1 : 1;
        GameState.Player1Color = player1Color;
        GameState.Player2Color = player2Color;
        GameState.Turn = moves % 2;
    }

    // Makes one step of one file fail, as a full disk or a refusing folder would. A write
    // that fails still leaves half of its bytes in the file it was writing.
    void Inject(const Fault& fault) {
        const TFileOperations ops = real;
        if (fault.step == Step::Write)
            FileOperations().Write = [ops, fault](const std::string& name,
                                                  const std::string& bytes) {
                if (!StagedFor(name, fault.file)) return ops.Write(name, bytes);
                ops.Write(name, bytes.substr(0, bytes.size() / 2));
                return std::string(fault.reason);
            };
        else
            FileOperations().Rename = [ops, fault](const std::string& from, const std::string& to) {
                return to == fault.file ? std::string(fault.reason) : ops.Rename(from, to);
            };
    }

    // The names of the folder's files other than the pictures.
    std::set<std::string> SavedFiles() const {
        std::set<std::string> names;
        for (const QString& name : QDir(folder.Path()).entryList(QDir::Files))
            if (!name.endsWith(".bmp")) names.insert(name.toStdString());
        return names;
    }

    WorkingFolder folder;
    std::optional<THra> board;
    TFileOperations real;
};

class SaveUnderFaults : public SaveFixture, public ::testing::WithParamInterface<Fault> {};

} // namespace

// A save that fails at any step leaves the previous pair exactly as it was (or no pair, when
// there was none), no temporary file, and an error that names the file that failed and why.
TEST_P(SaveUnderFaults, KeepsThePreviousPairAndNamesTheFailingFile) {
    const Fault& fault = GetParam();
    std::string oldCells, oldOptions;
    if (fault.previousPair) {
        SetPosition(5, 3, 7);
        SaveGame(GameState, *board);
        oldCells = folder.Read("abc.txt");
        oldOptions = folder.Read("options.txt");
        ASSERT_EQ(oldOptions, "371");
    }

    SetPosition(12, 8, 2);
    Inject(fault);
    try {
        SaveGame(GameState, *board);
        FAIL() << "the save did not report the failing disk";
    } catch (const EFCreateError& error) {
        const std::string message = error.what();
        const std::string other = std::string(fault.file) == "abc.txt" ? "options.txt" : "abc.txt";
        EXPECT_NE(message.find('"' + std::string(fault.file) + '"'), std::string::npos) << message;
        EXPECT_EQ(message.find(other), std::string::npos) << message;
        EXPECT_NE(message.find(fault.reason), std::string::npos) << message;
    }

    if (fault.previousPair) {
        EXPECT_EQ(SavedFiles(), (std::set<std::string>{"abc.txt", "options.txt"}));
        EXPECT_EQ(folder.Read("abc.txt"), oldCells);
        EXPECT_EQ(folder.Read("options.txt"), oldOptions);
    } else {
        EXPECT_EQ(SavedFiles(), std::set<std::string>{});
    }
}

INSTANTIATE_TEST_SUITE_P(EveryStep, SaveUnderFaults, ::testing::ValuesIn(Faults),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {

using SaveInReadOnlyFolder = SaveFixture;

} // namespace

// The folder turning read-only after the first file was written refuses everything after it,
// the clean-up included: the previous pair stays, and once the folder is writable again the
// next save replaces the pair and clears what the failed one left.
TEST_F(SaveInReadOnlyFolder, KeepsThePairAndTheNextSaveSucceeds) {
    SetPosition(3, 0, 1);
    SaveGame(GameState, *board);
    const std::string oldCells = folder.Read("abc.txt"), oldOptions = folder.Read("options.txt");

    bool readOnly = false;
    const TFileOperations ops = real;
    FileOperations().Write = [&readOnly, ops](const std::string& name, const std::string& bytes) {
        if (readOnly) return std::string("Read-only file system");
        const std::string written = ops.Write(name, bytes);
        readOnly = true;
        return written;
    };
    FileOperations().Rename = [&readOnly, ops](const std::string& from, const std::string& to) {
        return readOnly ? std::string("Read-only file system") : ops.Rename(from, to);
    };
    FileOperations().Remove = [&readOnly, ops](const std::string& name) {
        if (!readOnly) ops.Remove(name);
    };

    SetPosition(10, 4, 6);
    try {
        SaveGame(GameState, *board);
        ADD_FAILURE() << "the save did not report the read-only folder";
    } catch (const EFCreateError& error) {
        EXPECT_NE(std::string(error.what()).find("\"options.txt\": Read-only file system"),
                  std::string::npos)
            << error.what();
    }
    EXPECT_EQ(folder.Read("abc.txt"), oldCells);
    EXPECT_EQ(folder.Read("options.txt"), oldOptions);

    FileOperations() = real;
    SaveGame(GameState, *board);
    EXPECT_EQ(SavedFiles(), (std::set<std::string>{"abc.txt", "options.txt"}));
    EXPECT_EQ(folder.Read("options.txt"), "460");
    EXPECT_EQ(folder.Read("abc.txt"), "1212121212" + std::string(54, '0'));
}
