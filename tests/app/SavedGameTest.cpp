// SPDX-License-Identifier: GPL-3.0-or-later
// Save and Load in the real window: the files they write, a game that comes back, and what
// Load does on each screen.
#include "ScreenStates.h"
#include "WindowFixture.h"
#include "cube/Cells.h"
#include "vcl/Bitmap.h"
#include "vcl/Canvas.h"

namespace {

class SavedGameTest : public WindowFixture {
protected:
    // A press in the middle of a cell.
    void PressCell(int layer, int pos) {
        Press(LayerImage(layer), CellCentre(pos).X, CellCentre(pos).Y);
    }

    // Player 1's Up on the settings screen, pressed a number of times; back to the title.
    void StepPlayer1Colour(int times) {
        Click(MainWindow->Options);
        for (int i = 0; i < times; ++i) Click(MainWindow->Colour1Up);
        Click(MainWindow->Exit);
    }

    // The window's pixels of the four layers.
    std::array<QImage, 4> LayersOnScreen() const {
        const QImage shot = Screenshot();
        std::array<QImage, 4> layers;
        for (int k = 0; k < 4; ++k)
            layers[k] = shot.copy(LayerImage(k)->Left(), LayerImage(k)->Top(), 160, 160);
        return layers;
    }
};

// Cells by layer and position: layer 0 gets player 1's row of four, layer 1 player 2's moves.
struct Move {
    int layer, pos;
};
const Move Opening[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}, {1, 5}, {0, 3}};
constexpr std::size_t WinningMove = std::size(Opening);

} // namespace

// Right after Start the files hold the start-up colours, turn 0 and 64 empty cells; every
// move shows at its offset, layer by layer, player 2's pieces as the digit 2.
TEST_F(SavedGameTest, SaveWritesTheExamplesByteForByte) {
    Click(MainWindow->Start);
    Click(MainWindow->Save);
    EXPECT_EQ(folder.Read("options.txt"), "010");
    EXPECT_EQ(folder.Read("abc.txt"), std::string(CellCount, '0'));

    PressCell(0, 0);
    Click(MainWindow->Save);
    EXPECT_EQ(folder.Read("options.txt"), "011");
    EXPECT_EQ(folder.Read("abc.txt"), "1" + std::string(63, '0'));

    PressCell(1, 1);
    Click(MainWindow->Save);
    std::string cells = "1" + std::string(63, '0');
    cells[17] = '2';
    EXPECT_EQ(folder.Read("options.txt"), "010");
    EXPECT_EQ(folder.Read("abc.txt"), cells);
    EXPECT_TRUE(errors.empty());
}

// Save changes nothing in the game or on screen, and a second Save writes the same files.
TEST_F(SavedGameTest, SavingChangesNothingAndTwiceGivesIdenticalFiles) {
    StepPlayer1Colour(3);
    Click(MainWindow->Start);
    for (std::size_t i = 0; i < 3; ++i) PressCell(Opening[i].layer, Opening[i].pos);
    const WindowSnapshot before = TakeSnapshot();
    Click(MainWindow->Save);
    const std::string options = folder.Read("options.txt"), cells = folder.Read("abc.txt");
    EXPECT_EQ(Differences(before, TakeSnapshot()), std::vector<std::string>{});
    Click(MainWindow->Save);
    EXPECT_EQ(folder.Read("options.txt"), options);
    EXPECT_EQ(folder.Read("abc.txt"), cells);
    EXPECT_EQ(options, "411");
    EXPECT_TRUE(errors.empty());
}

class SavedGameComesBack : public SavedGameTest, public ::testing::WithParamInterface<int> {};

// A game saved in the middle and lost by finishing it and starting another comes back with
// Load: cells, pictures on screen, colours and turn; the next press is the saved game's
// next player's.
TEST_P(SavedGameComesBack, WithCellsPicturesColoursAndTurn) {
    const std::size_t savedAfter = static_cast<std::size_t>(GetParam());
    StepPlayer1Colour(2);
    Click(MainWindow->Start);
    for (std::size_t i = 0; i < savedAfter; ++i) PressCell(Opening[i].layer, Opening[i].pos);
    Click(MainWindow->Save);
    const WindowSnapshot saved = TakeSnapshot();
    const std::array<QImage, 4> savedOnScreen = LayersOnScreen();

    for (std::size_t i = savedAfter; i < WinningMove; ++i)
        PressCell(Opening[i].layer, Opening[i].pos);
    ASSERT_EQ(TheGame().Finished(), 1);
    StepPlayer1Colour(1);
    Click(MainWindow->Start);
    PressCell(3, 15);
    ASSERT_EQ(TheGame().Colour(Player::First), 4);

    Click(MainWindow->Load);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(TheGame().Colour(Player::First), saved.Game.Player1Color);
    EXPECT_EQ(TheGame().Colour(Player::Second), saved.Game.Player2Color);
    EXPECT_EQ(TheGame().Turn(), saved.Game.Turn);
    EXPECT_EQ(TheGame().Cells(), saved.Cells);
    const std::array<QImage, 4> loadedOnScreen = LayersOnScreen();
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(LayerCanvas(k)->Image(), saved.Layers[k]);
        EXPECT_EQ(loadedOnScreen[k], savedOnScreen[k]);
    }

    // Turn names who moved last: 1 player 1, so player 2 is next.
    const int next = saved.Game.Turn == 1 ? -1 : 1;
    PressCell(2, 0);
    EXPECT_EQ(TheGame().Cells()[CellIndex(2, 0)], next);
    EXPECT_EQ(CellImage(2, 0), CellPicture(PieceOf(next)));
}

// Saved with player 1 to move and with player 2 to move.
INSTANTIATE_TEST_SUITE_P(SavedAfterMoves, SavedGameComesBack, ::testing::Values(4, 5));

namespace {

// The saved game each screen loads: colours 5 and 2, player 1 moved last.
constexpr const char* LoadedOptions = "521";
std::string LoadedCells() {
    std::string cells(CellCount, '0');
    cells[0] = cells[21] = cells[63] = '1';
    cells[5] = cells[42] = '2';
    return cells;
}

enum class Screen { Title, GameInProgress, FinishedGame, Settings };
const char* const ScreenNames[] = {"Title", "GameInProgress", "FinishedGame", "Settings"};

void PrintTo(Screen screen, std::ostream* os) {
    *os << ScreenNames[static_cast<int>(screen)];
}

class LoadOnScreen : public SavedGameTest, public ::testing::WithParamInterface<Screen> {
protected:
    // Brings the window from the title screen to the screen under test.
    void Reach() {
        switch (GetParam()) {
        case Screen::Title:
            break;
        case Screen::GameInProgress:
            StepPlayer1Colour(2);
            Click(MainWindow->Start);
            // Three of player 1 in a row and "?": a hint mark on the fourth cell.
            for (std::size_t i = 0; i < 5; ++i) PressCell(Opening[i].layer, Opening[i].pos);
            Click(MainWindow->HintButton);
            ASSERT_NE(CellImage(0, 3), CellPicture(nullptr));
            break;
        case Screen::FinishedGame:
            Click(MainWindow->Start);
            for (const Move& move : Opening) PressCell(move.layer, move.pos);
            ASSERT_EQ(TheGame().Finished(), 1);
            ASSERT_FALSE(MainWindow->Layer1->Enabled());
            break;
        case Screen::Settings:
            Click(MainWindow->Options);
            break;
        }
    }
};

} // namespace

// Load replaces the colours, the turn and the cells with their pictures, and leaves a game
// ready to play: the game screen's controls, the game no longer finished, the player to move
// named, the side panel painted with the names taken from the boxes, which it hides; the help,
// the count of occupied cells and the settings panel's swatches stay as the screen had them.
// Save on the same screen writes the game back.
TEST_P(LoadOnScreen, ChangesOnlyWhatLoadChangesAndSaveWritesItBack) {
    ASSERT_NO_FATAL_FAILURE(Reach());
    folder.Write("options.txt", LoadedOptions);
    folder.Write("abc.txt", LoadedCells());
    MainWindow->NameBox1->SetText("Anna");
    MainWindow->NameBox2->SetText("Bela");
    const WindowSnapshot before = TakeSnapshot();

    Click(MainWindow->Load);
    EXPECT_TRUE(errors.empty());
    const WindowSnapshot after = TakeSnapshot();

    WindowSnapshot expected = before;
    expected.Game.Player1Color = 5;
    expected.Game.Player2Color = 2;
    expected.Game.Turn = 1;
    expected.Game.Finished = false;
    // A cleared board takes presses again.
    expected.Game.BoardEnabled = 1;
    const std::string cells = LoadedCells();
    EXPECT_EQ(CellsUnlike(cells), std::vector<int>{});
    expected.Cells = after.Cells;
    expected.Layers = after.Layers;
    EXPECT_TRUE(StatusReads("Bela is on the turn."));
    expected.Status = after.Status;
    expected.Panel = after.Panel;
    // The settings panel's swatches stay; its label, frame and names are the swatch
    // painter's own business.
    for (int left : {150, 320})
        EXPECT_EQ(after.Settings.copy(left, 120, 40, 40), before.Settings.copy(left, 120, 40, 40));
    expected.Settings = after.Settings;
    // The settings, once left, disable "is on" with their other controls.
    const bool settingsLeft =
        GetParam() == Screen::GameInProgress || GetParam() == Screen::Settings;
    ExpectControls(settingsLeft ? With(GameScreen, {{"RadioButton2", false, false}}) : GameScreen);
    expected.Controls = after.Controls;
    expected.Player1 = "Anna";
    expected.Player2 = "Bela";
    EXPECT_EQ(Differences(expected, after), std::vector<std::string>{});

    folder.Write("options.txt", "");
    folder.Write("abc.txt", "");
    Click(MainWindow->Save);
    EXPECT_EQ(folder.Read("options.txt"), LoadedOptions);
    EXPECT_EQ(folder.Read("abc.txt"), cells);
    EXPECT_TRUE(errors.empty());
}

namespace {
std::string ScreenName(const ::testing::TestParamInfo<Screen>& info) {
    return ScreenNames[static_cast<int>(info.param)];
}
} // namespace

INSTANTIATE_TEST_SUITE_P(EveryScreen, LoadOnScreen,
                         ::testing::Values(Screen::Title, Screen::GameInProgress,
                                           Screen::FinishedGame, Screen::Settings),
                         ScreenName);
