// SPDX-License-Identifier: GPL-3.0-or-later
// The lines through a cell in the real window: the cells of every line through the cell
// under the pointer or the cursor are outlined on screen, on all four layers, while View ->
// "Show the lines through a cell" is checked; the layers' surfaces never change, and the
// choice lasts between runs.
#include "WindowFixture.h"
#include "cube/Cells.h"
#include "cube/Lines.h"

#include <QDialog>
#include <QFile>
#include <QTest>
#include <QWindow>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

class LinesThrough : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        ASSERT_TRUE(ActivateWindow());
        Click(MainWindow->Start);
    }

    // The pointer over the middle of a cell, or over the window's corner, off every layer.
    static void PointAt(int cell) {
        QPoint at(5, MainWindow->ClientHeight() - 5);
        if (cell >= 0) {
            const TImage* layer = LayerImage(LayerOf(cell));
            const LayerPoint centre = CellCentre(PositionOf(cell));
            at = QPoint(layer->Left() + centre.X, layer->Top() + centre.Y);
        }
        QWidget* window = MainWindow->Window();
        QTest::mouseMove(window->windowHandle(), MainWindow->Widget()->mapTo(window, at));
    }

    static std::set<int> Outlined() {
        std::set<int> cells;
        for (const TCellOutline& outline : MainWindow->Overlay->Outlines())
            cells.insert(outline.Cell);
        return cells;
    }

    // Every cell of every line of the table that holds the cell.
    static std::set<int> OnLinesThrough(int cell) {
        std::set<int> cells;
        for (const Line& line : Lines)
            if (std::find(line.Cells.begin(), line.Cells.end(), cell) != line.Cells.end())
                cells.insert(line.Cells.begin(), line.Cells.end());
        return cells;
    }

    static int LayersOf(const std::set<int>& cells) {
        std::set<int> layers;
        for (int cell : cells) layers.insert(LayerOf(cell));
        return static_cast<int>(layers.size());
    }
};

} // namespace

// Off, as it is on a first run, the view outlines nothing: the pointer over a cell leaves the
// window's pixels as they were.
TEST_F(LinesThrough, OffAtFirstAndNothingIsDrawn) {
    EXPECT_FALSE(MainWindow->ViewLines->Checked());
    PointAt(-1);
    const QImage before = Screenshot();
    PointAt(CellIndex(1, 5));
    EXPECT_EQ(MainWindow->Overlay->HotCell(), CellIndex(1, 5));
    EXPECT_TRUE(MainWindow->Overlay->Outlines().empty());
    EXPECT_EQ(Screenshot(), before);
}

// The pointer on a corner, edge, face or inner cell outlines the cells of the 7 or 4 lines
// through it, across all four layers, on screen only.
TEST_F(LinesThrough, PointerOutlinesTheLinesThroughItsCell) {
    MainWindow->ViewLines->Click();
    struct Case {
        const char* kind;
        int cell, lines;
    };
    for (const Case& c : {Case{"corner", CellIndex(3, 15), 7}, Case{"edge", CellIndex(0, 2), 4},
                          Case{"face", CellIndex(2, 4), 4}, Case{"inner", CellIndex(2, 6), 7}}) {
        SCOPED_TRACE(c.kind);
        const WindowSnapshot before = TakeSnapshot();
        PointAt(c.cell);
        const std::set<int> traced = Outlined();
        EXPECT_EQ(traced, OnLinesThrough(c.cell));
        EXPECT_EQ(traced.size(), 1u + 3u * c.lines);
        EXPECT_EQ(LayersOf(traced), 4);
        EXPECT_EQ(Differences(before, TakeSnapshot()), std::vector<std::string>{});
    }
    PointAt(-1);
    EXPECT_TRUE(MainWindow->Overlay->Outlines().empty());
}

// The keyboard's cursor traces too; in a game the player to move's cells are told from the
// other player's, which are dashed; a mouse press takes the cursor and its lines away.
TEST_F(LinesThrough, CursorTracesAndTellsThePlayersApart) {
    MainWindow->ViewLines->Click();
    PointAt(-1);
    // Player 1 takes 0 and 5, player 2 takes 1; player 2 is to move.
    for (int cell : {0, 1, 5}) {
        const LayerPoint centre = CellCentre(PositionOf(cell));
        Press(LayerImage(LayerOf(cell)), centre.X, centre.Y);
    }
    QTest::keyClick(MainWindow->Window()->windowHandle(), Qt::Key_Down);
    ASSERT_TRUE(MainWindow->Overlay->CursorShown());
    ASSERT_EQ(MainWindow->Overlay->HotCell(), 0);
    EXPECT_EQ(Outlined(), OnLinesThrough(0));
    std::map<int, TCellOutline> outlines;
    for (const TCellOutline& outline : MainWindow->Overlay->Outlines())
        outlines.emplace(outline.Cell, outline);
    // Empty, the mover's, the other player's.
    const TCellOutline empty = outlines.at(2), mover = outlines.at(1), other = outlines.at(0);
    EXPECT_FALSE(empty.Dashed);
    EXPECT_FALSE(mover.Dashed);
    EXPECT_TRUE(other.Dashed);
    EXPECT_TRUE(outlines.at(5).Dashed);
    EXPECT_EQ(outlines.at(5).Color, other.Color);
    EXPECT_EQ(outlines.at(CellIndex(3, 0)).Color, empty.Color);
    EXPECT_NE(empty.Color, mover.Color);
    EXPECT_NE(empty.Color, other.Color);
    EXPECT_NE(mover.Color, other.Color);
    const QImage shot = Screenshot();
    QTest::mouseClick(MainWindow->SidePanel->Widget(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(MainWindow->Overlay->Outlines().empty());
    EXPECT_NE(Screenshot(), shot);
}

// With no game on (after a win, the layers take no presses) the lines are still traced, all
// alike.
TEST_F(LinesThrough, AfterAWinTheLinesAreTracedAllAlike) {
    MainWindow->ViewLines->Click();
    for (int cell : {0, 16, 1, 17, 2, 18, 3}) {
        const LayerPoint centre = CellCentre(PositionOf(cell));
        Press(LayerImage(LayerOf(cell)), centre.X, centre.Y);
    }
    ASSERT_FALSE(MainWindow->Layer1->Enabled());
    PointAt(CellIndex(1, 1));
    EXPECT_EQ(Outlined(), OnLinesThrough(CellIndex(1, 1)));
    for (const TCellOutline& outline : MainWindow->Overlay->Outlines()) {
        EXPECT_FALSE(outline.Dashed) << outline.Cell;
        EXPECT_EQ(outline.Color, MainWindow->Overlay->Outlines().front().Color) << outline.Cell;
    }
}

// The choice is remembered in the configuration folder: the next run traces at once, and
// cleared it stays cleared.
TEST_F(LinesThrough, TheChoiceSurvivesARestart) {
    EXPECT_EQ(MainWindow->ViewLines->Caption(), "Show the &lines through a cell");
    MainWindow->ViewLines->Click();
    TearDown();
    CreateWindow();
    EXPECT_TRUE(MainWindow->ViewLines->Checked());
    Click(MainWindow->Start);
    PointAt(CellIndex(0, 5));
    EXPECT_EQ(Outlined(), OnLinesThrough(CellIndex(0, 5)));
    MainWindow->ViewLines->Click();
    EXPECT_TRUE(MainWindow->Overlay->Outlines().empty());
    TearDown();
    CreateWindow();
    EXPECT_FALSE(MainWindow->ViewLines->Checked());
    EXPECT_TRUE(QFile::exists(qEnvironmentVariable("XDG_CONFIG_HOME") + "/glimmora/glimmora.conf"));
}

// How to play points to the view, and to the keys.
TEST_F(LinesThrough, HowToPlayPointsToIt) {
    MainWindow->Menu()->Find("HelpHowToPlay")->Click();
    ASSERT_NE(MainWindow->HowToPlayDialog, nullptr);
    const std::string text = MainWindow->HowToPlayDialog->Text();
    for (const char* words : {"View → Show the lines through a cell", "Page Up", "Space or Enter"})
        EXPECT_NE(text.find(words), std::string::npos) << words;
    QTest::keyClick(MainWindow->HowToPlayDialog->Widget(), Qt::Key_Escape);
}
