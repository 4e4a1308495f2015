// SPDX-License-Identifier: GPL-3.0-or-later
// Quit in the real window, by its button, the menu, the desktop's key and the window's close
// button: in a game going on whose position is not the one last saved or loaded it first asks,
// in the desktop's message box, whether to save it. Elsewhere it closes at once.
#include "GamePositions.h"
#include "QuestionAnswer.h"
#include "WindowFixture.h"

#include <QTest>
#include <QWindow>
#include <fstream>
#include <optional>

namespace {

// One way of quitting.
struct QuitWay {
    const char* Name;
    void (*Quit)();
};

void PrintTo(const QuitWay& way, std::ostream* out) {
    *out << way.Name;
}

bool DesktopHasAKeyForQuit() {
    return !QKeySequence::keyBindings(QKeySequence::Quit).isEmpty();
}

const QuitWay QuitWays[] = {
    {"Button", [] { QTest::mouseClick(MainWindow->Quit->Widget(), Qt::LeftButton); }},
    {"Menu", [] { MainWindow->Menu()->Find("GameQuit")->Click(); }},
    {"Key", [] { QTest::keySequence(MainWindow->Window(), QKeySequence(QKeySequence::Quit)); }},
    {"CloseButton", [] { MainWindow->Window()->windowHandle()->close(); }},
};

bool WindowOpen() {
    return MainWindow->Window()->isVisible();
}

class QuitKeepsTheGame : public WindowFixture {
protected:
    // A game of two people with three pieces on the board, none saved.
    void GameGoingOn() {
        Click(MainWindow->Start);
        PressCentres({0, 16, 1});
    }
};

class QuitOneWay : public QuitKeepsTheGame, public testing::WithParamInterface<QuitWay> {
protected:
    void SetUp() override {
        // Some desktops have no key for Quit (Qt's headless one among them).
        if (GetParam().Name == std::string("Key") && !DesktopHasAKeyForQuit())
            GTEST_SKIP() << "the desktop has no key for Quit";
        QuitKeepsTheGame::SetUp();
        ASSERT_TRUE(ActivateWindow());
    }

    // The window active again, as a box that closes may leave it otherwise (on an X server
    // without a window manager), for the keys reach only the active window.
    static void Quit() {
        ASSERT_TRUE(ActivateWindow());
        GetParam().Quit();
    }
};

} // namespace

// The question names what Save does; Cancel is the default and Escape's answer. Cancel and
// Escape keep the window and the game as they were; Quit without saving closes it and writes
// nothing.
TEST_P(QuitOneWay, AsksBeforeLosingAGame) {
    GameGoingOn();
    const WindowSnapshot before = TakeSnapshot();
    for (bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Escape" : "Cancel");
        std::optional<QuestionAnswer> answer;
        if (escape)
            answer.emplace(Qt::Key_Escape);
        else
            answer.emplace("Cancel");
        Quit();
        EXPECT_EQ(answer->Asked, 1);
        EXPECT_EQ(answer->Text, "Save this game before quitting? Saving replaces the saved game.");
        EXPECT_EQ(answer->Buttons,
                  (std::vector<std::string>{"Cancel", "Quit without saving", "Save"}));
        EXPECT_EQ(answer->DefaultButton, "Cancel");
        EXPECT_EQ(answer->EscapeButton, "Cancel");
        EXPECT_TRUE(answer->Modal);
        EXPECT_EQ(answer->Over, MainWindow->Window());
        EXPECT_TRUE(WindowOpen());
        EXPECT_EQ(Differences(before, TakeSnapshot()), std::vector<std::string>{});
    }
    const QuestionAnswer answer("Quit without saving");
    Quit();
    EXPECT_EQ(answer.Asked, 1);
    EXPECT_FALSE(WindowOpen());
    EXPECT_EQ(folder.Read("abc.txt"), "");
    EXPECT_TRUE(errors.empty());
}

// Save writes the game as Save does, replacing the saved one, and then the window closes.
TEST_P(QuitOneWay, SaveWritesTheGameAndCloses) {
    folder.Write("options.txt", "230");
    folder.Write("abc.txt", std::string(64, '1'));
    GameGoingOn();
    const QuestionAnswer answer("Save");
    Quit();
    EXPECT_EQ(answer.Asked, 1);
    EXPECT_FALSE(WindowOpen());
    EXPECT_EQ(folder.Read("options.txt"), "011");
    EXPECT_EQ(folder.Read("abc.txt"), "11" + std::string(14, '0') + "2" + std::string(47, '0'));
    EXPECT_TRUE(errors.empty());
}

INSTANTIATE_TEST_SUITE_P(Ways, QuitOneWay, testing::ValuesIn(QuitWays),
                         [](const testing::TestParamInfo<QuitWay>& info) {
                             return std::string(info.param.Name);
                         });

namespace {

// A real press in the middle of a cell.
void PressCell(int cell) {
    const LayerPoint centre = CellCentre(PositionOf(cell));
    QTest::mouseClick(LayerImage(LayerOf(cell))->Widget(), Qt::LeftButton, {},
                      QPoint(centre.X, centre.Y));
}

void ClickButton(TButton* button) {
    QTest::mouseClick(button->Widget(), Qt::LeftButton);
}

// A game begun with New game, and these presses.
void Played(const std::vector<int>& cells) {
    MainWindow->GameNew->Click();
    for (int cell : cells) PressCell(cell);
}

// Where Quit loses nothing, and how the window gets there.
struct NothingLost {
    const char* Name;
    void (*Reach)();
};

void PrintTo(const NothingLost& place, std::ostream* out) {
    *out << place.Name;
}

const NothingLost Places[] = {
    {"TitleScreen", [] {}},
    {"NoPieceYet", [] { Played({}); }},
    {"AfterAWin", [] { Played(WinningGame()); }},
    {"JustSaved",
     [] {
         Played({5, 6});
         ClickButton(MainWindow->Save);
     }},
    {"UndoneBackToTheSave",
     [] {
         Played({5, 6});
         ClickButton(MainWindow->Save);
         PressCell(7);
         MainWindow->GameUndo->Click();
     }},
    {"JustLoaded",
     [] {
         std::ofstream("options.txt") << "120";
         std::ofstream("abc.txt") << "12" + std::string(62, '0');
         Played({5, 6, 7});
         ClickButton(MainWindow->Load);
     }},
};

} // namespace

class QuitLosingNothing : public QuitKeepsTheGame,
                          public testing::WithParamInterface<NothingLost> {};

// Nothing is asked on the title screen, after a finished game, in a game without a piece, or
// in the position last saved or loaded, also when Undo comes back to it: the window closes.
TEST_P(QuitLosingNothing, ClosesAtOnce) {
    GetParam().Reach();
    ASSERT_TRUE(errors.empty());
    ASSERT_TRUE(WindowOpen());
    const QuestionAnswer answer("Cancel");
    Click(MainWindow->Quit);
    EXPECT_EQ(answer.Asked, 0);
    EXPECT_FALSE(WindowOpen());
}

INSTANTIATE_TEST_SUITE_P(Places, QuitLosingNothing, testing::ValuesIn(Places),
                         [](const testing::TestParamInfo<NothingLost>& info) {
                             return std::string(info.param.Name);
                         });

// A save that fails keeps the window open: the error box says why, and the game goes on.
TEST_F(QuitKeepsTheGame, FailedSaveKeepsTheWindowOpen) {
    ASSERT_TRUE(QDir(folder.Path()).mkdir("abc.txt"));
    GameGoingOn();
    const WindowSnapshot before = TakeSnapshot();
    const QuestionAnswer answer("Save");
    Click(MainWindow->Quit);
    EXPECT_EQ(answer.Asked, 1);
    EXPECT_TRUE(WindowOpen());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("abc.txt"), std::string::npos) << errors[0];
    EXPECT_EQ(Differences(before, TakeSnapshot()), std::vector<std::string>{});
    PressCentre(17);
    EXPECT_EQ(TheGame().Cells()[17], -1);
}
