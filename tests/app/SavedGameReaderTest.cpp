// SPDX-License-Identifier: GPL-3.0-or-later
// Load in the window: what a pair of files loads onto the board, and that a pair it refuses
// leaves the game exactly as it was, pixels included.
#include "SavedGameFiles.h"
#include "ThePlayer.h"
#include "WindowFixture.h"
#include "cube/Cells.h"

#include "storage/SavedGame.h"

namespace {

// What only the window shows of the reader, whose every case the storage tests hold: a pair
// that loads, stray states and an odd turn carried into play, and pairs refused after part of
// them was read, missing, cut short, with equal colours, a pipe, too large, not the player's
// to read.
const ReaderCase Cases[] = {
    {"PlainDigits", TextFile("451"), TextFile(SavedPosition), "451", SavedPosition, ""},
    {"StrayStatesThreeToNine", TextFile("451"), TextFile(Padded("3456789")), "451",
     Padded("3456789"), ""},
    {"TurnSeven", TextFile("017"), TextFile(SavedPosition), "017", SavedPosition, ""},
    {"DotAsLastCell", TextFile("451"), TextFile(WithCell(SavedPosition, 63, '.')), "", "",
     NotAnInteger(".")},
    {"AccentedLetterAsCell", TextFile("451"), TextFile("12é" + SavedPosition), "", "",
     NotAnInteger("é")},
    {"NoCellsFile", TextFile("451"), MissingFile, "", "", ""},
    {"CellsCutShort", TextFile("451"), TextFile("1221"), "", "", CutShort("abc.txt")},
    {"OptionsCutShort", TextFile("45"), TextFile(SavedPosition), "", "", CutShort("options.txt")},
    {"EqualColours", TextFile("660"), TextFile(SavedPosition), "", "",
     "Could not load \"options.txt\": both players have the same colour."},
    {"CellsIsAPipe", TextFile("451"), PipeFile, "", "",
     "Could not load \"abc.txt\": not a regular file."},
    {"CellsTooLarge", TextFile("451"), TooLargeFile, "", "",
     "Could not load \"abc.txt\": File too large."},
    {"OptionsUnreadable", UnreadableFile, TextFile(SavedPosition), "", "",
     "Could not load \"options.txt\": Permission denied."},
    {"CellsUnreadable", TextFile("451"), UnreadableFile, "", "",
     "Could not load \"abc.txt\": Permission denied."},
};

class SavedGameReader : public WindowFixture, public ::testing::WithParamInterface<ReaderCase> {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        // A game in progress in colours 2 and 3, with a piece of each player on the board.
        Click(MainWindow->Options);
        Click(MainWindow->Colour1Up);
        Click(MainWindow->Colour2Up);
        Click(MainWindow->Exit);
        Click(MainWindow->Start);
        Press(MainWindow->Layer1, 60, 60);
        Press(MainWindow->Layer2, 100, 60);
        Press(MainWindow->Layer3, 140, 60);
        ASSERT_EQ(TheGame().Colour(Player::First), 2);
        ASSERT_EQ(TheGame().Colour(Player::Second), 3);
        OpenToPlayer(folder);
        Lay(folder, "options.txt", GetParam().Options);
        Lay(folder, "abc.txt", GetParam().Cells);
    }
};

} // namespace

// Every pair of files either loads completely, the colours, the turn and each cell with its
// picture, or changes nothing at all, pixels included, with the error box naming what stopped
// it: a character that is not a digit, a file that is there but that the player may not read
// or that is no saved game, one cut short, two equal colours. A pair that is not there is no
// error: Load says nothing.
TEST_P(SavedGameReader, LoadsThePairCompletelyOrChangesNothing) {
    const ReaderCase& c = GetParam();
    const WindowSnapshot before = TakeSnapshot();
    {
        const OpeningAsPlayer player;
        Click(MainWindow->Load);
    }

    if (c.LoadedOptions.empty()) {
        EXPECT_EQ(Differences(before, TakeSnapshot()), std::vector<std::string>{});
        EXPECT_EQ(errors,
                  c.Error.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.Error});
        return;
    }
    EXPECT_EQ(errors, std::vector<std::string>{});
    EXPECT_EQ(TheGame().Colour(Player::First), c.LoadedOptions[0] - '0');
    EXPECT_EQ(TheGame().Colour(Player::Second), c.LoadedOptions[1] - '0');
    EXPECT_EQ(TheGame().Turn(), c.LoadedOptions[2] - '0');
    EXPECT_EQ(CellsUnlike(c.LoadedCells), std::vector<int>{});

    // Saving the loaded game writes its plain form back, stray states and turn included.
    Click(MainWindow->Save);
    EXPECT_EQ(folder.Read("options.txt"), c.LoadedOptions);
    EXPECT_EQ(folder.Read("abc.txt"), c.LoadedCells);

    // The next press is the move of the player after the one the loaded turn names.
    const int next = (TheGame().Turn() + 1) % 2 == 1 ? 1 : -1;
    Press(MainWindow->Layer4, 150, 150);
    EXPECT_EQ(TheGame().Cells()[CellIndex(3, 15)], next);
}

INSTANTIATE_TEST_SUITE_P(FileContents, SavedGameReader, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.Name); });
