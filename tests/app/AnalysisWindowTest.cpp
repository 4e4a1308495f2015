// SPDX-License-Identifier: GPL-3.0-or-later
// Game → Analyse and Game → Suggest a move in the real window, with the engine's analysis:
// the pane beside the board and the window's size, the verdicts of a game with a known
// mistake, browsing against the computer, the suggested move, and the list as assistive
// technology and the keys reach it.
#include "WindowFixture.h"
#include "app/EngineReviewer.h"

#include <QAccessible>
#include <QListWidget>
#include <QTest>

namespace {

// The analysis's tables in the tests: small, and plenty for these games.
constexpr std::size_t TestTables = std::size_t{8} << 20;

// Player 1 takes three of the first layer's top row and player 2 three of the second
// layer's; then player 1, who could complete its row, plays elsewhere, and player 2
// completes its own.
const std::vector<int> KnownMistake = {0, 16, 1, 17, 2, 18, 40, 19};

class Analysis : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        MainWindow->UseReviews(std::make_unique<TEngineReviewer>(
            std::vector<std::string>{".", PicturesFolder().toStdString()}, TestTables));
    }

    static TAnalysisPanel& Panel() { return *MainWindow->Analysis; }

    // Waits, handling events, until the analysis of the position shown has arrived.
    static bool Analysed() {
        return QTest::qWaitFor([] { return MainWindow->Play().ReviewIsCurrent(); }, 120000);
    }

    // The list's lines.
    static std::vector<std::string> Lines() { return Panel().Moves->Items(); }

    // A real click on a line of the list.
    static void ChooseLine(int row) {
        auto* list = static_cast<QListWidget*>(Panel().Moves->Widget());
        const QRect place = list->visualItemRect(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
    }

    static std::vector<QImage> LayerPictures() {
        std::vector<QImage> layers;
        for (int layer = 0; layer < 4; ++layer) layers.push_back(LayerCanvas(layer)->Image());
        return layers;
    }
};

// The pane opens beside the client area, which keeps its described size, and the window
// gets its own size back when the pane closes; the analysis marks the best move with the
// overlay and never in the layers' pictures.
TEST_F(Analysis, OpensBesideTheBoardAndLeavesTheClientArea) {
    Click(MainWindow->Start);
    PressCentres({0, 16, 1, 17, 2, 21});
    const int width = MainWindow->Window()->width();
    const std::vector<QImage> layers = LayerPictures();
    EXPECT_FALSE(Panel().Pane->Visible());
    MainWindow->GameAnalyse->Click();
    ASSERT_TRUE(Panel().Pane->Visible());
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return MainWindow->Window()->width() == width + AnalysisPaneWidth; }, 5000));
    EXPECT_EQ(MainWindow->ClientWidth(), 792);
    EXPECT_EQ(MainWindow->ClientHeight(), 553);
    EXPECT_EQ(Panel().Pane->Left(), MainWindow->Widget()->x() + 792);
    ASSERT_TRUE(Analysed());
    EXPECT_EQ(Panel().Position->Caption(), "Player 1 wins in at most 1\nBest move: 1a4");
    EXPECT_EQ(MainWindow->Overlay->Outlines(),
              (std::vector<TCellOutline>{{3, RGBColor(255, 140, 0), false}}));
    EXPECT_TRUE(LayerPictures() == layers);
    MainWindow->GameAnalyse->Click();
    EXPECT_FALSE(Panel().Pane->Visible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return MainWindow->Window()->width() == width; }, 5000));
    EXPECT_TRUE(MainWindow->Overlay->Outlines().empty());
    EXPECT_TRUE(errors.empty());
}

// Opened on the title screen the pane says nothing and lists nothing; a game fills it, each
// move at once and its verdict once the analysis has it.
TEST_F(Analysis, FollowsTheGameFromTheTitleScreen) {
    MainWindow->GameAnalyse->Click();
    ASSERT_TRUE(Panel().Pane->Visible());
    EXPECT_EQ(Panel().Position->Caption(), "");
    EXPECT_TRUE(Lines().empty());
    Click(MainWindow->Start);
    PressCentre(0);
    EXPECT_EQ(Lines().at(0).rfind("1. 1a1", 0), 0u);
    ASSERT_TRUE(Analysed());
    EXPECT_EQ(Lines(), std::vector<std::string>{"1. 1a1: kept the win"});
    EXPECT_EQ(Panel().Position->Caption().rfind("Player 1 wins in at most ", 0), 0u);
    EXPECT_FALSE(Panel().ResumeButton->Enabled());
}

// The move that leaves a completed line of its own and lets the other player complete its
// line let the win go; the other player's completing move kept the win it was handed. Then
// the positions before them, chosen in the list, show who wins and the move that does.
TEST_F(Analysis, JudgesAGameWithAKnownMistake) {
    MainWindow->GameAnalyse->Click();
    Click(MainWindow->Start);
    PressCentres(KnownMistake);
    ASSERT_TRUE(TheGame().Finished());
    ASSERT_TRUE(Analysed());
    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), KnownMistake.size());
    EXPECT_EQ(lines[0], "1. 1a1: kept the win");
    EXPECT_EQ(lines[6], "7. 3c1: let the win go");
    EXPECT_EQ(lines[7], "8. 2a4: kept the win");
    EXPECT_EQ(Panel().Position->Caption(), "The game is over.");

    ChooseLine(6);
    EXPECT_EQ(MainWindow->Play().History().Moves().size(), 7u);
    EXPECT_EQ(TheGame().Cells()[19], 0);
    ASSERT_TRUE(Analysed());
    EXPECT_EQ(Panel().Position->Caption(), "Player 2 wins in at most 1\nBest move: 2a4");
    EXPECT_EQ(MainWindow->Overlay->ReadCell(19).Text, "empty, suggested");
    ChooseLine(5);
    ASSERT_TRUE(Analysed());
    EXPECT_EQ(Panel().Position->Caption(), "Player 1 wins in at most 1\nBest move: 1a4");
    // The verdicts stay with the moves, which are all still there to choose.
    EXPECT_EQ(Lines(), lines);
    EXPECT_TRUE(errors.empty());
}

// Against the computer, a position chosen in the list is shown and the computer waits there,
// its turn or not, until Resume; the board's press lets it play too.
TEST_F(Analysis, TheComputerWaitsWhileAPersonBrowses) {
    mover->Prefer({20, 21, 22, 23});
    MainWindow->PlayersComputer2->Click();
    Click(MainWindow->Start);
    const auto settled = [] {
        return QTest::qWaitFor([] { return !MainWindow->Play().ComputerThinking(); }, 5000);
    };
    for (int cell : {0, 1}) {
        PressCentre(cell);
        ASSERT_TRUE(settled());
    }
    ASSERT_EQ(MainWindow->Play().History().Moves(), (std::vector<int>{0, 20, 1, 21}));
    MainWindow->GameAnalyse->Click();
    const int searches = mover->Started();
    ChooseLine(0);
    EXPECT_EQ(MainWindow->Play().History().Moves(), std::vector<int>{0});
    EXPECT_TRUE(Panel().ResumeButton->Enabled());
    QTest::qWait(100);
    EXPECT_EQ(mover->Started(), searches);
    EXPECT_EQ(TheGame().Cells()[20], 0);
    Click(Panel().ResumeButton.get());
    ASSERT_TRUE(settled());
    EXPECT_EQ(MainWindow->Play().History().Moves(), (std::vector<int>{0, 20}));
    EXPECT_FALSE(Panel().ResumeButton->Enabled());

    ChooseLine(0);
    PressCentre(5);
    ASSERT_TRUE(settled());
    EXPECT_EQ(TheGame().Cells()[5], 0);
    EXPECT_EQ(MainWindow->Play().History().Moves(), (std::vector<int>{0, 20}));
    EXPECT_TRUE(errors.empty());
}

// Shift+H marks the engine's move, the cell that completes player 1's line, on the board's
// overlay and in the cell's name, without the pane and without touching the layers'
// pictures; the next press ends it. H alone stays the hint.
TEST_F(Analysis, SuggestsAMoveUntilTheNextPress) {
    Click(MainWindow->Start);
    PressCentres({0, 16, 1, 17, 2, 21});
    ASSERT_TRUE(ActivateWindow());
    const int width = MainWindow->Window()->width();
    const std::vector<QImage> layers = LayerPictures();
    QTest::keyClick(MainWindow->Window(), Qt::Key_H, Qt::ShiftModifier);
    ASSERT_TRUE(QTest::qWaitFor([] { return MainWindow->Play().Suggestion() == 3; }, 120000));
    QApplication::processEvents();
    EXPECT_EQ(MainWindow->Overlay->Outlines(),
              (std::vector<TCellOutline>{{3, RGBColor(255, 140, 0), false}}));
    EXPECT_EQ(MainWindow->Overlay->ReadCell(3).Text, "empty, suggested");
    EXPECT_EQ(MainWindow->Overlay->ReadCell(4).Text, "empty");
    EXPECT_FALSE(Panel().Pane->Visible());
    EXPECT_EQ(MainWindow->Window()->width(), width);
    EXPECT_TRUE(LayerPictures() == layers);
    EXPECT_FALSE(TheGame().HintsShown());

    PressCentre(40);
    EXPECT_EQ(MainWindow->Play().Suggestion(), std::nullopt);
    EXPECT_TRUE(MainWindow->Overlay->Outlines().empty());
    QTest::keyClick(MainWindow->Window(), Qt::Key_H);
    EXPECT_TRUE(TheGame().HintsShown());
    EXPECT_EQ(MainWindow->Play().Suggestion(), std::nullopt);
    EXPECT_TRUE(errors.empty());
}

// The list reads as a list whose items are the moves with their verdicts; the arrow keys
// choose the move before in the list, and stay with it rather than move the board's cursor.
TEST_F(Analysis, TheListIsReadAndTakesTheKeys) {
    ASSERT_TRUE(ActivateWindow());
    MainWindow->GameAnalyse->Click();
    Click(MainWindow->Start);
    PressCentres(KnownMistake);
    ASSERT_TRUE(Analysed());
    QApplication::processEvents();
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(Panel().Moves->Widget());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->role(), QAccessible::List);
    EXPECT_EQ(list->text(QAccessible::Name).toStdString(), "The game's moves");
    std::vector<std::string> read;
    for (int k = 0; k < list->childCount(); ++k)
        read.push_back(list->child(k)->text(QAccessible::Name).toStdString());
    EXPECT_EQ(read, Lines());
    EXPECT_EQ(read.at(6), "7. 3c1: let the win go");

    ChooseLine(7);
    ASSERT_TRUE(Panel().Moves->FocusWithin());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    EXPECT_EQ(MainWindow->Play().History().Moves().size(), 7u);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    EXPECT_EQ(MainWindow->Play().History().Moves().size(), 6u);
    EXPECT_TRUE(Panel().Moves->FocusWithin());
    EXPECT_FALSE(MainWindow->Overlay->CursorShown());
    EXPECT_TRUE(errors.empty());
}

} // namespace
