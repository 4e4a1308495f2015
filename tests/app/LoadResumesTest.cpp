// SPDX-License-Identifier: GPL-3.0-or-later
// Load in the real window leaves the loaded game ready to play from every screen, or shows
// the end of a position that is over; Save waits until a game is on the board.
#include "GamePositions.h"
#include "ScreenStates.h"
#include "WindowFixture.h"
#include "cube/Cells.h"
#include "vcl/Bitmap.h"
#include "vcl/Canvas.h"
#include "vcl/MainMenu.h"
#include "vcl/MenuItem.h"

#include <QTest>
#include <string>
#include <vector>

namespace {

// Colours 5 and 2, player 2 moved last: player 1 is to move, and cell 3 completes row 0 of
// layer 0 for player 1.
constexpr const char* OneMoveFromAWinOptions = "520";
std::string OneMoveFromAWin() {
    std::string cells(CellCount, '0');
    cells[0] = cells[1] = cells[2] = '1';
    cells[16] = cells[17] = '2';
    return cells;
}

enum class From { Title, GameInProgress, FinishedGame, SettingsOverTitle, SettingsOverFinished };
const char* const FromNames[] = {"Title", "GameInProgress", "FinishedGame", "SettingsOverTitle",
                                 "SettingsOverFinished"};

void PrintTo(From from, std::ostream* os) {
    *os << FromNames[static_cast<int>(from)];
}

class LoadResumes : public WindowFixture, public ::testing::WithParamInterface<From> {
protected:
    void Reach() {
        const From from = GetParam();
        if (from == From::GameInProgress || from == From::FinishedGame ||
            from == From::SettingsOverFinished)
            Click(MainWindow->Start);
        // Player 2 is to move in the game the Load replaces.
        if (from == From::GameInProgress) PressCentre(5);
        if (from == From::FinishedGame || from == From::SettingsOverFinished) {
            PressCentres(WinningGame());
            ASSERT_TRUE(TheGame().Finished());
        }
        if (from == From::SettingsOverTitle || from == From::SettingsOverFinished)
            Click(MainWindow->Options);
    }

    // The screen as the way here leaves it: leaving the settings once disables "is on" with
    // the other settings controls.
    std::vector<ShownControl> Expected(const std::vector<ShownControl>& screen) const {
        const bool settingsLeft =
            GetParam() == From::SettingsOverTitle || GetParam() == From::SettingsOverFinished;
        return settingsLeft ? With(screen, {{"RadioButton2", false, false}}) : screen;
    }
};

} // namespace

// From every screen Load shows the game screen as Start does, with the loaded cells,
// colours and turn: the controls of a game (Start and Options waiting, Quit available, the
// settings left as Exit leaves them), the status line naming the player to move, the side
// panel painted whole as Start paints it, and the layers taking the next player's press.
TEST_P(LoadResumes, ToAGameReadyToPlay) {
    MainWindow->NameBox1->SetText("Anna");
    MainWindow->NameBox2->SetText("Bela");
    ASSERT_NO_FATAL_FAILURE(Reach());
    folder.Write("options.txt", OneMoveFromAWinOptions);
    folder.Write("abc.txt", OneMoveFromAWin());

    Click(MainWindow->Load);
    EXPECT_TRUE(errors.empty());
    ExpectControls(Expected(GameScreen));
    EXPECT_EQ(CellsUnlike(OneMoveFromAWin()), std::vector<int>{});
    EXPECT_FALSE(TheGame().Finished());
    EXPECT_TRUE(StatusReads("Anna is on the turn."));
    const QImage loadedPanel = MainWindow->SidePanel->Canvas()->Image().copy();

    PressCentre(3);
    EXPECT_EQ(TheGame().Cells()[3], 1);
    EXPECT_TRUE(StatusReads("Anna is the winner."));
    ExpectControls(Expected(AfterAWin));
    // Start paints the side panel with the same names and colours.
    Click(MainWindow->Start);
    EXPECT_EQ(MainWindow->SidePanel->Canvas()->Image(), loadedPanel);
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, LoadResumes,
                         ::testing::Values(From::Title, From::GameInProgress, From::FinishedGame,
                                           From::SettingsOverTitle, From::SettingsOverFinished),
                         [](const auto& info) { return FromNames[static_cast<int>(info.param)]; });

namespace {

using LoadedPosition = WindowFixture;

} // namespace

// A loaded position that is won shows the end of the game: its line lit beneath the
// winner's pieces, whoever the saved turn says moved last, the winner named, the layers
// taking no press, and Start and Options back.
TEST_F(LoadedPosition, ThatIsWonShowsItsWinner) {
    std::string cells(CellCount, '0');
    for (int layer = 0; layer < LayerCount; ++layer) cells[CellIndex(layer, 6)] = '2';
    cells[0] = cells[1] = cells[7] = '1';
    // Colours 3 and 8, player 1 moved last.
    folder.Write("options.txt", "381");
    folder.Write("abc.txt", cells);

    Click(MainWindow->Load);
    EXPECT_TRUE(errors.empty());
    EXPECT_TRUE(TheGame().Finished());
    EXPECT_TRUE(StatusReads("Player 2 is the winner."));
    ExpectControls(AfterAWin);
    for (int layer = 0; layer < LayerCount; ++layer)
        EXPECT_EQ(CellImage(layer, 6), CellPicture(Piece(8), Pictures().Highlight.get())) << layer;
    EXPECT_EQ(CellImage(0, 7), CellPicture(Piece(3)));

    const WindowSnapshot before = TakeSnapshot();
    PressCentre(CellIndex(2, 9));
    EXPECT_EQ(Differences(before, TakeSnapshot()), std::vector<std::string>{});
}

// A loaded full cube without a line shows the draw as the end of a game does; the layers
// still take presses, which claim nothing.
TEST_F(LoadedPosition, ThatIsFullShowsTheDraw) {
    Click(MainWindow->Start);
    PressCentres({5, 6});
    folder.Write("options.txt", "010");
    folder.Write("abc.txt", std::string(DrawnCells()));

    Click(MainWindow->Load);
    EXPECT_TRUE(errors.empty());
    EXPECT_TRUE(TheGame().Finished());
    EXPECT_TRUE(StatusReads(" Drawn ", 170));
    ExpectControls(AfterADraw);
    EXPECT_EQ(CellsUnlike(std::string(DrawnCells())), std::vector<int>{});
}

// Cells of a loaded game that hold neither player's piece complete no line and take no part
// in a hint: four of them on a pillar, and a press, leave the game going on, the next player
// named, and three of another digit get no mark.
TEST_F(LoadedPosition, CellsOfNeitherPlayerCompleteNoLine) {
    Click(MainWindow->Start);
    PressCentres({5, 6});
    std::string cells(CellCount, '0');
    for (int layer = 0; layer < LayerCount; ++layer) cells[CellIndex(layer, 0)] = '3';
    for (int layer = 0; layer < 3; ++layer) cells[CellIndex(layer, 1)] = '4';
    folder.Write("options.txt", "010");
    folder.Write("abc.txt", cells);
    Click(MainWindow->Load);

    PressCentre(CellIndex(1, 9));
    EXPECT_EQ(TheGame().Cells()[CellIndex(1, 9)], 1);
    EXPECT_FALSE(TheGame().Finished());
    EXPECT_TRUE(StatusReads("Player 2 is on the turn."));
    ExpectControls(GameScreen);
    for (int layer = 0; layer < LayerCount; ++layer)
        EXPECT_EQ(CellImage(layer, 0), CellPicture(nullptr)) << layer;
    Click(MainWindow->HintButton);
    EXPECT_EQ(CellImage(3, 1), CellPicture(nullptr));
    EXPECT_TRUE(errors.empty());
}

namespace {

using SaveWaits = WindowFixture;

} // namespace

// Before the first Start or Load no game is on the board: Save, its menu item and its key
// are unavailable on the title screen and on the settings opened from it, and the saved game
// stays as it was; the first game makes them available.
TEST_F(SaveWaits, ForTheFirstGame) {
    const std::string options = "451", cells = OneMoveFromAWin();
    folder.Write("options.txt", options);
    folder.Write("abc.txt", cells);
    TMenuItem* item = MainWindow->Menu()->Find("GameSave");
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(ActivateWindow());
    const auto trySaving = [&] {
        EXPECT_FALSE(MainWindow->Save->Enabled());
        EXPECT_TRUE(MainWindow->Save->Visible());
        EXPECT_FALSE(item->Enabled());
        Click(MainWindow->Save);
        item->Click();
        QTest::keySequence(MainWindow->Window(), QKeySequence::Save);
        EXPECT_EQ(folder.Read("options.txt"), options);
        EXPECT_EQ(folder.Read("abc.txt"), cells);
    };
    trySaving();
    Click(MainWindow->Options);
    trySaving();
    Click(MainWindow->Exit);
    trySaving();

    Click(MainWindow->Start);
    EXPECT_TRUE(MainWindow->Save->Enabled());
    EXPECT_TRUE(item->Enabled());
    Click(MainWindow->Save);
    EXPECT_EQ(folder.Read("options.txt"), "010");
    EXPECT_EQ(folder.Read("abc.txt"), std::string(CellCount, '0'));
    EXPECT_TRUE(errors.empty());
}
