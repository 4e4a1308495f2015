// SPDX-License-Identifier: GPL-3.0-or-later
// Undo and Redo in the real window: after each sequence of commands the game, the board's
// pixels, the status line, the panels and every control are what the same position shows
// when it is reached by presses alone, in a window of its own.
#include "GamePositions.h"
#include "WindowFixture.h"

#include <QTest>
#include <algorithm>
#include <sstream>

namespace {

// A sequence of commands, separated by blanks: S Start, U Undo, R Redo, ? the hint button,
// H help switched on (Options, "is on", Exit), O Options, C player 1's colour up on the
// settings screen, X Exit, V Save, L Load; a number
// presses that cell (16 x layer + position); W plays the winning game and D the drawn one,
// W- and D- the same but for their last move.
struct Case {
    const char* Name;
    const char* Commands;
    // The same position reached without Undo and Redo.
    const char* ByPresses;
    bool UndoEnabled, RedoEnabled;
    // What the position by presses leaves otherwise: after Undo and Redo the hint marks are
    // never due to be wiped.
    const char* Unlike = "";
};

const Case Cases[] = {
    {"UndoTakesBackTheLastMove", "S 0 1 2 U", "S 0 1", true, true},
    {"RedoReplaysWhatWasTakenBack", "S 0 1 2 U U R", "S 0 1", true, true},
    {"UndoToTheStartOfTheGame", "S 0 1 U U U", "S", false, true},
    {"RedoToTheEnd", "S 0 1 2 U U U R R R R", "S 0 1 2", true, false},
    {"ANewMoveForgetsWhatWasTakenBack", "S 0 1 2 U U 5", "S 0 5", true, false},
    {"TheMoveTakenBackReplayedByHand", "S 0 1 2 U U 1 R", "S 0 1 2", true, false},
    {"TakenBackOnATakenCellChangesNothing", "S 0 1 2 U 0 1", "S 0 1", true, true},
    {"UndoAfterAWinGoesOn", "S W U", "S W-", true, true},
    {"RedoTheWinningMove", "S W U R", "S W", true, false},
    {"UndoAfterADrawGoesOn", "S D U", "S D-", true, true},
    {"UndoWipesTheHintsShown", "S 0 16 1 17 2 ? U", "S 0 16 1 17", true, true},
    {"RedoAfterAHint", "S 0 16 1 17 2 U ? R", "S 0 16 1 17 2", true, false},
    {"HelpOnMarksAfterUndo", "H S 0 16 1 17 2 18 U", "H S 0 16 1 17 2", true, true},
    {"HelpOnWithAClaimedMark", "H S 0 16 1 17 2 3 18 19 U U", "H S 0 16 1 17 2 3", true, true},
    {"HelpOnBackToTheStart", "H S 0 U", "H S", false, true, "HintsShown"},
    {"HelpSwitchedOnAfterTheGame", "S W O H U", "H S W-", true, true},
    {"UndoAfterTheSettingsOfAFinishedGame", "S W O X U", "O X S W-", true, true},
    {"UndoAfterAColourChange", "S W O C X U", "O C X S W-", true, true},
    {"LoadBeginsTheHistory", "S 0 1 V 2 L 3 4 U U U", "S 0 1", false, true},
    {"RedoAfterLoad", "S 0 1 V 2 L 3 4 U U R", "S 0 1 3", true, true},
    {"HelpOnUndoToALoadedPosition", "H S 0 16 1 17 2 V L 18 U", "H S 0 16 1 17 2", false, true},
    {"StartBeginsTheHistory", "S W S 5 U", "S W S", false, true},
    {"NoUndoOnTheTitleScreen", "U R", "", false, false},
    {"NoUndoOnTheSettingsScreen", "S W O U", "S W O", false, false},
    {"SaveWritesThePositionShown", "S 0 1 2 U V", "S 0 1 V", true, true},
};

class UndoRedo : public WindowFixture, public testing::WithParamInterface<Case> {
protected:
    void Run(const std::string& commands) {
        std::istringstream words(commands);
        std::string word;
        while (words >> word) {
            SCOPED_TRACE(word);
            Do(word);
        }
    }

    void Do(const std::string& word) {
        const auto game = [&](std::vector<int> moves) {
            if (word.size() == 2) moves.pop_back();
            PressCentres(moves);
        };
        switch (word[0]) {
        case 'S':
            Click(MainWindow->Start);
            break;
        case 'U':
            MainWindow->GameUndo->Click();
            break;
        case 'R':
            MainWindow->GameRedo->Click();
            break;
        case '?':
            Click(MainWindow->HintButton);
            break;
        case 'H':
            Click(MainWindow->Options);
            QTest::mouseClick(MainWindow->HelpOn->Widget(), Qt::LeftButton);
            Click(MainWindow->Exit);
            break;
        case 'O':
            Click(MainWindow->Options);
            break;
        case 'C':
            Click(MainWindow->Colour1Up);
            break;
        case 'X':
            Click(MainWindow->Exit);
            break;
        case 'V':
            Click(MainWindow->Save);
            break;
        case 'L':
            Click(MainWindow->Load);
            break;
        case 'W':
            game(WinningGame());
            break;
        case 'D':
            game(DrawnGame());
            break;
        default:
            PressCentre(std::stoi(word));
        }
    }
};

} // namespace

// The commands leave the window as the same position reached by presses leaves it, with
// Undo and Redo available as the table says.
TEST_P(UndoRedo, LeavesThePositionAsPressesLeaveIt) {
    const Case& c = GetParam();
    Run(c.Commands);
    ASSERT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(MainWindow->GameUndo->Enabled(), c.UndoEnabled);
    EXPECT_EQ(MainWindow->GameRedo->Enabled(), c.RedoEnabled);
    const WindowSnapshot after = TakeSnapshot();
    const std::string saved = folder.Read("options.txt") + folder.Read("abc.txt");

    TearDown();
    CreateWindow();
    Run(c.ByPresses);
    const WindowSnapshot expected = TakeSnapshot();
    std::vector<std::string> differences = Differences(expected, after);
    // How many cells the last draw test counted is not part of any position, and the hidden
    // settings panel keeps whatever it showed when it was last open.
    std::erase(differences, "FilledCount");
    std::erase(differences, c.Unlike);
    if (!MainWindow->SettingsPanel->Visible()) std::erase(differences, "settings panel picture");
    EXPECT_TRUE(differences.empty()) << testing::PrintToString(differences);
    if (const std::string last = c.Commands; last.back() == 'U' || last.back() == 'R') {
        EXPECT_EQ(after.Game.HintsShown, 0);
    }
    EXPECT_EQ(folder.Read("options.txt") + folder.Read("abc.txt"), saved);
}

INSTANTIATE_TEST_SUITE_P(Sequences, UndoRedo, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.Name);
                         });

namespace {

using UndoRedoKeys = WindowFixture;

} // namespace

// The desktop's Undo and Redo keys take back a move and replay it.
TEST_F(UndoRedoKeys, TakeBackAndReplay) {
    ASSERT_TRUE(ActivateWindow());
    Click(MainWindow->Start);
    PressCentres({0, 1});
    QTest::keySequence(MainWindow->Window(), QKeySequence::Undo);
    EXPECT_EQ(TheGame().Cells()[CellIndex(0, 1)], 0);
    EXPECT_EQ(TheGame().Turn(), 1);
    QTest::keySequence(MainWindow->Window(), QKeySequence::Redo);
    EXPECT_EQ(TheGame().Cells()[CellIndex(0, 1)], -1);
    EXPECT_EQ(TheGame().Turn(), 0);
}
