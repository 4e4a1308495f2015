// SPDX-License-Identifier: GPL-3.0-or-later
// The mark of the last move in the real window: View -> Mark the last move is Automatic at
// first, which marks the last piece placed in games against the computer and nothing between
// two people; On and Off mark always and never, and the choice lasts between runs. The mark is
// drawn over the layers, never into their pictures, sharp at every display scale, and the
// screen reader's name of the cell says "last move".
#include "WindowFixture.h"
#include "cube/Cells.h"

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <cmath>

namespace {

class LastMoveMark : public WindowFixture {
protected:
    static bool Settled() {
        return QTest::qWaitFor([] { return !MainWindow->Play().ComputerThinking(); }, 5000);
    }
    static std::string NameOf(int cell) {
        TBoardOverlay& board = *MainWindow->Overlay;
        return board.CellName(cell, board.ReadCell(cell));
    }
    static std::vector<std::string> Checked() {
        std::vector<std::string> names;
        for (TMenuItem* item :
             {MainWindow->ViewMarkAutomatic, MainWindow->ViewMarkOn, MainWindow->ViewMarkOff})
            if (item->Checked()) names.push_back(item->Name);
        return names;
    }
    void Restart() {
        TearDown();
        CreateWindow();
    }
};

} // namespace

// On a first run the choice is Automatic, and between two people nothing is marked: the
// window's pixels are those of the game without the mark, and no cell says "last move".
TEST_F(LastMoveMark, AutomaticMarksNothingBetweenTwoPeople) {
    EXPECT_EQ(Checked(), std::vector<std::string>{"ViewMarkAutomatic"});
    Click(MainWindow->Start);
    PressCentres({5, 22});
    EXPECT_EQ(MainWindow->Overlay->Mark(), -1);
    const QImage shot = Screenshot();
    MainWindow->ViewMarkOff->Click();
    EXPECT_EQ(Screenshot(), shot);
    EXPECT_EQ(NameOf(22), "layer 2, row 2, column 3: Player 2");
}

// Against the computer the mark follows the last piece placed, the computer's reply and then
// the person's move, over the layers and never in their pictures; the cell's name says so.
// Undo back to the start leaves nothing to mark.
TEST_F(LastMoveMark, AgainstTheComputerTheLastPiecePlacedIsMarked) {
    MainWindow->PlayersComputer2->Click();
    mover->Prefer({21});
    Click(MainWindow->Start);
    const WindowSnapshot before = TakeSnapshot();
    PressCentre(0);
    ASSERT_TRUE(Settled());
    ASSERT_EQ(TheGame().Cells()[21], -1);
    EXPECT_EQ(MainWindow->Overlay->Mark(), 21);
    EXPECT_EQ(NameOf(21), "layer 2, row 2, column 2: Computer, last move");
    EXPECT_EQ(NameOf(0), "layer 1, row 1, column 1: Player 1");
    const QImage marked = Screenshot();
    MainWindow->ViewMarkOff->Click();
    EXPECT_EQ(MainWindow->Overlay->Mark(), -1);
    EXPECT_NE(Screenshot(), marked);
    // The layers' pictures are the same with the mark and without it.
    const std::array<QImage, 4> layers = TakeSnapshot().Layers;
    MainWindow->ViewMarkAutomatic->Click();
    EXPECT_EQ(TakeSnapshot().Layers, layers);
    EXPECT_EQ(Screenshot(), marked);
    EXPECT_NE(before.Layers, layers);

    mover->Prefer({42});
    PressCentre(1);
    ASSERT_TRUE(Settled());
    EXPECT_EQ(MainWindow->Overlay->Mark(), 42);
    MainWindow->GameUndo->Click();
    MainWindow->GameUndo->Click();
    ASSERT_TRUE(Settled());
    EXPECT_TRUE(MainWindow->Play().History().Moves().empty());
    EXPECT_EQ(MainWindow->Overlay->Mark(), -1);
}

// The choice is a submenu of three; On marks between people too, Off never marks, and the
// choice lasts between runs.
TEST_F(LastMoveMark, OnAndOffLastBetweenRuns) {
    TMenuItem* submenu = MainWindow->Menu()->Find("ViewMark");
    ASSERT_NE(submenu, nullptr);
    EXPECT_EQ(submenu->Caption(), "&Mark the last move");
    ASSERT_NE(submenu->Menu(), nullptr);
    EXPECT_EQ(submenu->Count(), 3);
    EXPECT_EQ(MainWindow->ViewMarkOn->Caption(), "O&n");
    MainWindow->ViewMarkOn->Click();
    EXPECT_EQ(Checked(), std::vector<std::string>{"ViewMarkOn"});
    Click(MainWindow->Start);
    PressCentre(7);
    EXPECT_EQ(MainWindow->Overlay->Mark(), 7);
    Restart();
    EXPECT_EQ(Checked(), std::vector<std::string>{"ViewMarkOn"});
    MainWindow->ViewMarkOff->Click();
    MainWindow->PlayersComputer2->Click();
    Click(MainWindow->Start);
    PressCentre(7);
    ASSERT_TRUE(Settled());
    EXPECT_EQ(MainWindow->Overlay->Mark(), -1);
    Restart();
    EXPECT_EQ(Checked(), std::vector<std::string>{"ViewMarkOff"});
}

// At every display scale the mark lies on whole device pixels in the middle of its cell: each
// pixel it changes is pure black or pure white, with the white square of at least the scaled
// size but one pixel each way. Run at 100 %, and again at 175 % and 250 %.
TEST_F(LastMoveMark, IsSharpAtEveryScale) {
    MainWindow->ViewMarkOn->Click();
    Click(MainWindow->Start);
    const int cell = CellIndex(2, PositionAt(1, 2));
    PressCentre(cell);
    const QImage marked = Screenshot();
    MainWindow->ViewMarkOff->Click();
    const QImage plain = Screenshot();
    ASSERT_EQ(marked.size(), plain.size());
    const double ratio = MainWindow->Widget()->devicePixelRatioF();
    const TImage* layer = LayerImage(2);
    const LayerPoint centre = CellCentre(PositionOf(cell));
    const QPointF middle((layer->Left() + centre.X) * ratio, (layer->Top() + centre.Y) * ratio);
    int white = 0, black = 0;
    for (int y = 0; y < marked.height(); ++y)
        for (int x = 0; x < marked.width(); ++x) {
            const QRgb shown = marked.pixel(x, y);
            if (shown == plain.pixel(x, y)) continue;
            SCOPED_TRACE(testing::Message() << "device pixel " << x << ", " << y);
            ASSERT_LE(std::abs(x + 0.5 - middle.x()), 7 * ratio + 1);
            ASSERT_LE(std::abs(y + 0.5 - middle.y()), 7 * ratio + 1);
            ASSERT_TRUE(shown == qRgb(0, 0, 0) || shown == qRgb(255, 255, 255));
            (shown == qRgb(0, 0, 0) ? black : white) += 1;
        }
    const int inner = static_cast<int>(std::floor(8 * ratio)) - 1;
    EXPECT_GE(white, inner * inner);
    EXPECT_GT(black, 4 * inner);
}

// How to play points to the mark and to the scores.
TEST_F(LastMoveMark, HowToPlayPointsToItAndToTheScores) {
    MainWindow->Menu()->Find("HelpHowToPlay")->Click();
    ASSERT_NE(MainWindow->HowToPlayDialog, nullptr);
    const std::string text = MainWindow->HowToPlayDialog->Text();
    for (const char* words : {"View → Mark the last move", "Game → Scores"})
        EXPECT_NE(text.find(words), std::string::npos) << words;
    MainWindow->HowToPlayDialog->Close();
}
