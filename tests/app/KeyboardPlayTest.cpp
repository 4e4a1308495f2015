// SPDX-License-Identifier: GPL-3.0-or-later
// Playing with the keyboard alone in the real window: the cell cursor, drawn over the layers
// and never into them, its keys, the focus, and Enter's two meanings.
#include "ScreenStates.h"
#include "WindowFixture.h"
#include "cube/Cells.h"
#include "vcl/Canvas.h"

#include <QApplication>
#include <QKeySequence>
#include <QTest>
#include <QWindow>
#include <string>
#include <vector>

namespace {

// A full cube without a complete line, in cell order, as a saved game holds it.
constexpr const char* DrawnCube =
    "1222211122121212221111221121211222122112211111212112121122122122";

class KeyboardPlay : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        ASSERT_TRUE(ActivateWindow());
    }

    // A key as the keyboard gives it: through the window to whatever has the focus.
    static void Key(Qt::Key key, int times = 1) {
        for (int i = 0; i < times; ++i) QTest::keyClick(MainWindow->Window()->windowHandle(), key);
    }

    static QWidget* Focused() { return QApplication::focusWidget(); }

    // Tab until the control has the focus (at most once round the window).
    static void TabTo(QWidget* control) {
        for (int i = 0; i < 32 && Focused() != control; ++i) Key(Qt::Key_Tab);
        ASSERT_EQ(Focused(), control);
    }

    // The keys a player uses to bring the cursor from where it is to the cell: Page Up or
    // Page Down to its layer, then the arrows.
    static void CursorTo(int cell) {
        const int from = MainWindow->Overlay->Cursor();
        const int layers = LayerOf(cell) - LayerOf(from);
        Key(layers > 0 ? Qt::Key_PageDown : Qt::Key_PageUp, std::abs(layers));
        const int rows = RowOf(PositionOf(cell)) - RowOf(PositionOf(from));
        Key(rows > 0 ? Qt::Key_Down : Qt::Key_Up, std::abs(rows));
        const int columns = ColumnOf(PositionOf(cell)) - ColumnOf(PositionOf(from));
        Key(columns > 0 ? Qt::Key_Right : Qt::Key_Left, std::abs(columns));
        ASSERT_EQ(MainWindow->Overlay->Cursor(), cell);
    }

    static void PressCell(int cell) {
        const LayerPoint centre = CellCentre(PositionOf(cell));
        QTest::mouseClick(LayerImage(LayerOf(cell))->Widget(), Qt::LeftButton, {},
                          QPoint(centre.X, centre.Y));
    }

    // The window's pixels inside a cell's square and outside it.
    static QRect CellOnScreen(int cell) {
        const TImage* layer = LayerImage(LayerOf(cell));
        const LayerPoint origin = CellOrigin(PositionOf(cell));
        return {layer->Left() + origin.X, layer->Top() + origin.Y, CellPixels, CellPixels};
    }
    static bool AlikeOutside(const QImage& a, const QImage& b, const QRect& except) {
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if (!except.contains(x, y) && a.pixel(x, y) != b.pixel(x, y)) return false;
        return true;
    }
};

// Player 1 wins along a body diagonal; player 2's three in a row is cut off.
const std::vector<int> BodyDiagonalGame = {0, 1, 21, 2, 42, 3, 63};

} // namespace

// A whole game with the keyboard alone: Tab and Space start it, Page Up and Down and the
// arrows move the cursor, Space and Enter move. It ends as the same game played with the
// mouse ends, in the model, in every drawing surface and on screen.
TEST_F(KeyboardPlay, WholeGameWithKeysAloneEndsAsTheSameGameWithTheMouse) {
    TabTo(MainWindow->Start->Widget());
    Key(Qt::Key_Space);
    ExpectControls(GameScreen);
    // The first arrow brings the focus to the board and shows the cursor at layer 1's top
    // left cell.
    Key(Qt::Key_Right);
    ASSERT_TRUE(MainWindow->Overlay->Focused());
    ASSERT_TRUE(MainWindow->Overlay->CursorShown());
    ASSERT_EQ(MainWindow->Overlay->Cursor(), 0);
    for (std::size_t i = 0; i < BodyDiagonalGame.size(); ++i) {
        CursorTo(BodyDiagonalGame[i]);
        Key(i % 2 == 0 ? Qt::Key_Space : Qt::Key_Return);
        EXPECT_EQ(TheGame().Cells()[BodyDiagonalGame[i]], i % 2 == 0 ? 1 : -1) << i;
    }
    EXPECT_TRUE(TheGame().Finished());
    ExpectControls(AfterAWin);
    EXPECT_FALSE(MainWindow->Overlay->CursorShown());
    const WindowSnapshot byKeys = TakeSnapshot();
    const QImage keysOnScreen = Screenshot();

    Click(MainWindow->Start);
    for (int cell : BodyDiagonalGame) PressCell(cell);
    EXPECT_EQ(Differences(byKeys, TakeSnapshot()), std::vector<std::string>{});
    EXPECT_EQ(keysOnScreen, Screenshot());
    EXPECT_TRUE(errors.empty());
}

// The cursor is drawn on screen over the layer, never into its surface; a mouse press
// takes it away and leaves the window as it was.
TEST_F(KeyboardPlay, CursorShowsOverTheLayerAndNeverInItsSurface) {
    Click(MainWindow->Start);
    const WindowSnapshot before = TakeSnapshot();
    const QImage shotBefore = Screenshot();
    Key(Qt::Key_2);
    ASSERT_TRUE(MainWindow->Overlay->CursorShown());
    ASSERT_EQ(MainWindow->Overlay->Cursor(), CellIndex(1, 0));
    EXPECT_EQ(Differences(before, TakeSnapshot()), std::vector<std::string>{});
    const QImage withCursor = Screenshot();
    const QRect square = CellOnScreen(CellIndex(1, 0));
    EXPECT_NE(withCursor.copy(square), shotBefore.copy(square));
    EXPECT_TRUE(AlikeOutside(withCursor, shotBefore, square));

    // A press elsewhere in the window (on the side panel) hides it.
    QTest::mouseClick(MainWindow->SidePanel->Widget(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(MainWindow->Overlay->CursorShown());
    EXPECT_EQ(Screenshot(), shotBefore);
}

struct CursorStep {
    int From;
    Qt::Key Key;
    int To;

    friend std::ostream& operator<<(std::ostream& out, const CursorStep& step) {
        return out << "from " << step.From << " key "
                   << QKeySequence(step.Key).toString().toStdString() << " to " << step.To;
    }
};

class CursorSteps : public KeyboardPlay, public ::testing::WithParamInterface<CursorStep> {};

// Arrows move within a layer and stop at its edges; Page Down goes to the next layer and
// Page Up to the one before, stopping at the first and the last; 1 to 4 go to their layer;
// the row and the column stay.
TEST_P(CursorSteps, KeyMovesTheCursor) {
    Click(MainWindow->Start);
    Key(Qt::Key_Right);
    MainWindow->Overlay->ShowCursor(GetParam().From);
    Key(GetParam().Key);
    EXPECT_EQ(MainWindow->Overlay->Cursor(), GetParam().To);
    EXPECT_TRUE(MainWindow->Overlay->CursorShown());
}

INSTANTIATE_TEST_SUITE_P(
    Keys, CursorSteps,
    ::testing::Values(CursorStep{5, Qt::Key_Right, 6}, CursorStep{5, Qt::Key_Left, 4},
                      CursorStep{5, Qt::Key_Up, 1}, CursorStep{5, Qt::Key_Down, 9},
                      CursorStep{CellIndex(2, 3), Qt::Key_Right, CellIndex(2, 3)},
                      CursorStep{CellIndex(2, 4), Qt::Key_Left, CellIndex(2, 4)},
                      CursorStep{CellIndex(3, 2), Qt::Key_Up, CellIndex(3, 2)},
                      CursorStep{CellIndex(1, 13), Qt::Key_Down, CellIndex(1, 13)},
                      CursorStep{CellIndex(0, 7), Qt::Key_PageDown, CellIndex(1, 7)},
                      CursorStep{CellIndex(3, 7), Qt::Key_PageDown, CellIndex(3, 7)},
                      CursorStep{CellIndex(2, 9), Qt::Key_PageUp, CellIndex(1, 9)},
                      CursorStep{CellIndex(0, 9), Qt::Key_PageUp, CellIndex(0, 9)},
                      CursorStep{CellIndex(0, 10), Qt::Key_3, CellIndex(2, 10)},
                      CursorStep{CellIndex(3, 15), Qt::Key_1, CellIndex(0, 15)},
                      CursorStep{CellIndex(1, 6), Qt::Key_4, CellIndex(3, 6)},
                      CursorStep{CellIndex(1, 6), Qt::Key_5, CellIndex(1, 6)}));

// The cursor first shows where it was, at layer 1's first cell to begin with; a digit goes
// to its layer at once. After a mouse press it shows again where the keys left it.
TEST_F(KeyboardPlay, FirstKeyShowsTheCursorWhereItWas) {
    Click(MainWindow->Start);
    EXPECT_FALSE(MainWindow->Overlay->CursorShown());
    Key(Qt::Key_Down);
    EXPECT_TRUE(MainWindow->Overlay->CursorShown());
    EXPECT_EQ(MainWindow->Overlay->Cursor(), 0);
    Key(Qt::Key_Down);
    Key(Qt::Key_Right, 2);
    ASSERT_EQ(MainWindow->Overlay->Cursor(), 6);
    PressCell(CellIndex(3, 15));
    EXPECT_FALSE(MainWindow->Overlay->CursorShown());
    Key(Qt::Key_PageDown);
    EXPECT_TRUE(MainWindow->Overlay->CursorShown());
    EXPECT_EQ(MainWindow->Overlay->Cursor(), 6);
    PressCell(CellIndex(3, 14));
    Key(Qt::Key_4);
    EXPECT_EQ(MainWindow->Overlay->Cursor(), CellIndex(3, 6));
}

// Enter makes the move only while the cursor shows. With the cursor hidden by a mouse
// press it keeps its meaning, the default button, which the game screen does not show: no
// move. With a button focused, Enter and Space press that button.
TEST_F(KeyboardPlay, EnterMovesOnlyWhileTheCursorShows) {
    Click(MainWindow->Start);
    Key(Qt::Key_Right);
    Key(Qt::Key_Right);
    Key(Qt::Key_Return);
    EXPECT_EQ(TheGame().Cells()[1], 1);
    PressCell(8);
    ASSERT_EQ(TheGame().Cells()[8], -1);
    ASSERT_TRUE(MainWindow->Overlay->Focused());
    ASSERT_FALSE(MainWindow->Overlay->CursorShown());
    const WindowSnapshot before = TakeSnapshot();
    Key(Qt::Key_Return);
    EXPECT_EQ(Differences(before, TakeSnapshot()), std::vector<std::string>{});
    EXPECT_FALSE(MainWindow->Overlay->CursorShown());

    TabTo(MainWindow->Save->Widget());
    Key(Qt::Key_Return);
    EXPECT_EQ(folder.Read("abc.txt"), "01000000200" + std::string(53, '0'));
    EXPECT_EQ(Differences(before, TakeSnapshot()), std::vector<std::string>{});
}

// In a game the arrows and 1 to 4 bring the focus to the board from a button; Page Up,
// Page Down, Space and Enter stay with the button.
TEST_F(KeyboardPlay, ArrowsAndDigitsBringTheFocusToTheBoard) {
    Click(MainWindow->Start);
    for (Qt::Key key : {Qt::Key_Left, Qt::Key_Up, Qt::Key_3}) {
        SCOPED_TRACE(key);
        TabTo(MainWindow->Load->Widget());
        Key(key);
        EXPECT_TRUE(MainWindow->Overlay->Focused());
        EXPECT_TRUE(MainWindow->Overlay->CursorShown());
    }
    for (Qt::Key key : {Qt::Key_PageDown, Qt::Key_PageUp}) {
        TabTo(MainWindow->Load->Widget());
        Key(key);
        EXPECT_EQ(Focused(), MainWindow->Load->Widget());
    }
    TabTo(MainWindow->Save->Widget());
    const WindowSnapshot before = TakeSnapshot();
    Key(Qt::Key_Space);
    EXPECT_EQ(Focused(), MainWindow->Save->Widget());
    EXPECT_EQ(Differences(before, TakeSnapshot()), std::vector<std::string>{});
    EXPECT_EQ(folder.Read("abc.txt"), std::string(CellCount, '0'));
}

// The board comes in the tab order after the last control: on the game screen Tab goes
// from "?" to the board, which shows its cursor, and on to Quit.
TEST_F(KeyboardPlay, TabReachesTheBoardAfterTheLastControl) {
    EXPECT_EQ(MainWindow->HelpOn->Widget()->nextInFocusChain(), MainWindow->Overlay->Widget());
    Click(MainWindow->Start);
    TabTo(MainWindow->HintButton->Widget());
    Key(Qt::Key_Tab);
    EXPECT_TRUE(MainWindow->Overlay->Focused());
    EXPECT_TRUE(MainWindow->Overlay->CursorShown());
    Key(Qt::Key_Tab);
    EXPECT_EQ(Focused(), MainWindow->Quit->Widget());
    Key(Qt::Key_Backtab);
    EXPECT_TRUE(MainWindow->Overlay->Focused());
}

// No game, no board: on the title screen, after a win and on the settings screen after a
// draw (where the layers stay on) the keys make no move and show no cursor.
TEST_F(KeyboardPlay, KeysMakeNoMoveWithoutAGame) {
    const auto expectInert = [&](const char* screen) {
        SCOPED_TRACE(screen);
        // The keys go to the window itself, where no control would act on them.
        if (QWidget* focused = Focused()) focused->clearFocus();
        const WindowSnapshot before = TakeSnapshot();
        for (Qt::Key key : {Qt::Key_Right, Qt::Key_2, Qt::Key_Space}) Key(key);
        EXPECT_FALSE(MainWindow->Overlay->Focused());
        EXPECT_FALSE(MainWindow->Overlay->CursorShown());
        EXPECT_EQ(Differences(before, TakeSnapshot()), std::vector<std::string>{});
    };
    expectInert("title");

    Click(MainWindow->Start);
    for (int cell : BodyDiagonalGame) PressCell(cell);
    ASSERT_EQ(TheGame().Finished(), 1);
    expectInert("won");

    folder.Write("abc.txt", DrawnCube);
    folder.Write("options.txt", "010");
    Click(MainWindow->Start);
    Click(MainWindow->Load);
    PressCell(0);
    ASSERT_EQ(TheGame().Finished(), 1);
    ASSERT_TRUE(MainWindow->Layer1->Enabled());
    Click(MainWindow->Options);
    ExpectControls(Opened(AfterADraw));
    expectInert("settings");
}

// Against the computer the cursor stays where the person left it while the computer's moves
// come; a key pressed while it thinks makes no move, and the cursor still goes where told.
TEST_F(KeyboardPlay, AgainstTheComputerTheCursorStaysWhereThePersonLeftIt) {
    const auto settled = [] {
        return QTest::qWaitFor([] { return !MainWindow->Play().ComputerThinking(); }, 5000);
    };
    MainWindow->PlayersComputer2->Click();
    mover->Prefer({21, 22});
    Click(MainWindow->Start);
    Key(Qt::Key_Right);
    Key(Qt::Key_Right);
    Key(Qt::Key_Space);
    ASSERT_TRUE(settled());
    EXPECT_EQ(TheGame().Cells()[1], 1);
    EXPECT_EQ(TheGame().Cells()[21], -1);
    EXPECT_TRUE(MainWindow->Overlay->Focused());
    EXPECT_TRUE(MainWindow->Overlay->CursorShown());
    EXPECT_EQ(MainWindow->Overlay->Cursor(), 1);

    mover->Hold();
    Key(Qt::Key_Down);
    Key(Qt::Key_Return);
    ASSERT_TRUE(mover->AwaitStarted(2));
    Key(Qt::Key_Right);
    Key(Qt::Key_Space);
    EXPECT_EQ(MainWindow->Overlay->Cursor(), 6);
    mover->Release();
    ASSERT_TRUE(settled());
    EXPECT_EQ(TheGame().Cells()[5], 1);
    EXPECT_EQ(TheGame().Cells()[6], 0);
    EXPECT_EQ(TheGame().Cells()[22], -1);
    EXPECT_EQ(MainWindow->Overlay->Cursor(), 6);
}

// Undo after a win brings the game back: the next arrow brings the focus back to the board
// with the cursor where it was, and the keys play on; Redo replays.
TEST_F(KeyboardPlay, UndoAndRedoFromTheKeyboard) {
    const auto standard = [](QKeySequence::StandardKey which) {
        const QKeyCombination keys = QKeySequence(which)[0];
        QTest::keyClick(MainWindow->Window()->windowHandle(), keys.key(), keys.keyboardModifiers());
    };
    Click(MainWindow->Start);
    Key(Qt::Key_Right);
    for (int cell : BodyDiagonalGame) {
        CursorTo(cell);
        Key(Qt::Key_Space);
    }
    ASSERT_EQ(TheGame().Finished(), 1);
    ASSERT_FALSE(MainWindow->Overlay->Focused());
    standard(QKeySequence::Undo);
    ASSERT_EQ(TheGame().Finished(), 0);
    EXPECT_EQ(TheGame().Cells()[63], 0);
    Key(Qt::Key_Left);
    EXPECT_TRUE(MainWindow->Overlay->Focused());
    EXPECT_EQ(MainWindow->Overlay->Cursor(), 63);
    Key(Qt::Key_Up);
    Key(Qt::Key_Space);
    EXPECT_EQ(TheGame().Cells()[59], 1);
    standard(QKeySequence::Undo);
    EXPECT_EQ(TheGame().Cells()[59], 0);
    standard(QKeySequence::Redo);
    EXPECT_EQ(TheGame().Cells()[59], 1);
    EXPECT_TRUE(errors.empty());
}
