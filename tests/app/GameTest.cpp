// SPDX-License-Identifier: GPL-3.0-or-later
// A whole game in the real window: Start, presses on the layers, turns, wins and draws.
#include "FractionalPress.h"
#include "Pictures.h"
#include "ScreenPixels.h"
#include "ScreenStates.h"
#include "WindowFixture.h"
#include "app/Colours.h"
#include "cube/Cells.h"
#include "vcl/Bitmap.h"
#include "vcl/QtColor.h"

#include <QTest>
#include <QWindow>
#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// A full cube, cell by cell in cell order, in which no line is complete ('x' player 1).
constexpr std::string_view DrawnCube =
    "xooooxxxooxoxoxoooxxxxooxxoxoxxoooxooxxooxxxxxoxoxxoxoxxooxooxoo";

struct Cell {
    int Layer;
    int Pos;
};

class WholeGame : public WindowFixture {
protected:
    void StartGame() {
        Click(MainWindow->Start);
        ASSERT_TRUE(MainWindow->Layer1->Visible());
    }

    // A press in the middle of a cell.
    void PressCell(Cell cell, Qt::MouseButton button = Qt::LeftButton) {
        Press(LayerImage(cell.Layer), CellCentre(cell.Pos).X, CellCentre(cell.Pos).Y, button);
    }

    void Play(std::initializer_list<Cell> cells) {
        for (Cell cell : cells) PressCell(cell);
    }

    // Presses every cell of the cube so that each player ends up owning the cells marked
    // for them, alternating from player 1, and the cell `last` is pressed last.
    void FillCube(std::string_view cube, int last) {
        std::vector<int> mine, theirs;
        for (int k = 0; k < CellCount; ++k)
            if (k != last) (cube[k] == 'x' ? mine : theirs).push_back(k);
        (cube[last] == 'x' ? mine : theirs).push_back(last);
        ASSERT_EQ(mine.size(), 32u);
        for (std::size_t i = 0; i < 32; ++i) {
            PressCell({LayerOf(mine[i]), PositionOf(mine[i])});
            PressCell({LayerOf(theirs[i]), PositionOf(theirs[i])});
        }
    }

    static int StateOf(Cell cell) { return TheGame().Cells()[CellIndex(cell.Layer, cell.Pos)]; }

    static const TBitmap& PieceOf(int state) {
        return *Piece(state == 1 ? TheGame().Colour(Player::First)
                                 : TheGame().Colour(Player::Second));
    }

    // True when the cell's square shows the picture, a piece's white showing `beneath`.
    static bool CellShows(Cell cell, const TBitmap& picture, const TBitmap* beneath = nullptr) {
        return CellSquare(CellIndex(cell.Layer, cell.Pos)) ==
               (beneath ? Composed(*beneath, &picture) : Composed(picture));
    }

    // Each cell shows what its state says: the empty picture or its owner's piece over it;
    // the cells of `highlighted` show the owner's piece over the highlight.
    static void ExpectBoardShows(const std::vector<Cell>& highlighted = {}) {
        for (int k = 0; k < CellCount; ++k) {
            const Cell cell{LayerOf(k), PositionOf(k)};
            bool marked = false;
            for (Cell h : highlighted)
                marked = marked || (h.Layer == cell.Layer && h.Pos == cell.Pos);
            const int state = StateOf(cell);
            if (marked)
                EXPECT_TRUE(CellShows(cell, PieceOf(state), Pictures().Highlight.get()))
                    << "cell " << k;
            else if (state == 0)
                EXPECT_TRUE(CellShows(cell, *Pictures().Empty)) << "cell " << k;
            else
                EXPECT_TRUE(CellShows(cell, PieceOf(state), Pictures().Empty.get()))
                    << "cell " << k;
        }
    }

    // Everything a press could change: the turn, the cells, the status line, the layers.
    struct Snapshot {
        int Turn;
        CellStates States;
        QImage Status;
        std::vector<QImage> Layers;
        bool operator==(const Snapshot&) const = default;
    };

    static Snapshot Take() {
        Snapshot s{TheGame().Turn(),
                   TheGame().Cells(),
                   MainWindow->StatusLine->Canvas()->Image().copy(),
                   {}};
        for (int k = 0; k < 4; ++k) s.Layers.push_back(LayerCanvas(k)->Image().copy());
        return s;
    }
};

} // namespace

// Start shows the game screen with an empty board and player 1 to move.
TEST_F(WholeGame, StartShowsTheEmptyBoardWithPlayerOneToMove) {
    StartGame();
    ExpectControls(GameScreen);
    EXPECT_EQ(TheGame().Turn(), 0);
    EXPECT_FALSE(TheGame().Finished());
    EXPECT_TRUE(TheGame().BoardEnabled());
    EXPECT_EQ(TheGame().Name(Player::First), "Player 1");
    EXPECT_EQ(TheGame().Name(Player::Second), "Player 2");
    ExpectBoardShows();
    EXPECT_TRUE(StatusReads("Player 1 is on the turn."));

    // On screen the status text is yellow on the window's blue.
    const QImage shot = Screenshot();
    int yellow = 0, white = 0;
    for (int y = 257; y < 257 + 136; ++y)
        for (int x = 400; x < 737; ++x) {
            const TColor c = FromQColor(shot.pixelColor(x, y));
            yellow += c == StatusYellow;
            white += c == clWhite;
        }
    EXPECT_GT(yellow, 100);
    EXPECT_EQ(white, 0);
    EXPECT_EQ(FromQColor(shot.pixelColor(405, 262)), WindowBlue);
}

// The status text has smooth edges that blend into the window's blue behind the status
// line: on screen no pixel of it is paler in any channel than both the text and the blue,
// whichever text the line shows.
TEST_F(WholeGame, StatusTextBlendsIntoTheWindowBehindIt) {
    const QRect line = MainWindow->StatusLine->Widget()->geometry();
    auto expectSmoothOnBlue = [&] {
        const QImage shot = Screenshot();
        EXPECT_TRUE(
            PalerThanBoth(shot, line, ToQColor(StatusYellow), ToQColor(WindowBlue)).empty());
        EXPECT_GT(Shades(shot, line, ToQColor(StatusYellow), ToQColor(WindowBlue)), 100);
        // Away from the text the blue shows plainly: no trace of an earlier text.
        const TCanvas& status = *MainWindow->StatusLine->Canvas();
        int plain = 0;
        for (int y = 0; y < line.height(); ++y)
            for (int x = 0; x < line.width(); ++x)
                if (status.Pixel(x, y) == clWhite) {
                    ASSERT_EQ(FromQColor(shot.pixelColor(line.left() + x, line.top() + y)),
                              WindowBlue)
                        << x << ", " << y;
                    ++plain;
                }
        EXPECT_GT(plain, line.width() * line.height() / 2);
    };
    StartGame();
    expectSmoothOnBlue();
    PressCell({0, 0});
    ASSERT_TRUE(StatusReads("Player 2 is on the turn."));
    expectSmoothOnBlue();
    Play({{1, 0}, {0, 1}, {1, 1}, {0, 2}, {1, 2}, {0, 3}});
    ASSERT_TRUE(StatusReads("Player 1 is the winner."));
    expectSmoothOnBlue();
}

// Start and Options are unavailable during a game and show their captions greyed; at the
// game's end they are back in their black and green.
TEST_F(WholeGame, StartAndOptionsShowGreyedCaptionsDuringAGame) {
    StartGame();
    EXPECT_TRUE(Greyed(CaptionPixelsOf(MainWindow->Start)));
    EXPECT_TRUE(Greyed(CaptionPixelsOf(MainWindow->Options)));
    EXPECT_GT(NearColour(CaptionPixelsOf(MainWindow->Quit), ToQColor(clRed)), 20);
    Play({{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}, {1, 2}, {0, 3}});
    ASSERT_EQ(TheGame().Finished(), 1);
    EXPECT_GT(NearColour(CaptionPixelsOf(MainWindow->Start), ToQColor(clGreen)), 20);
    EXPECT_GT(NearColour(CaptionPixelsOf(MainWindow->Options), ToQColor(clBlack)), 20);
}

// Presses alternate between the players, each claiming the cell under the pointer,
// painting the mover's piece and naming the other player.
TEST_F(WholeGame, PlayersTakeTurns) {
    StartGame();
    const Cell moves[] = {{0, 0},  {1, 5}, {2, 10}, {3, 15}, {3, 0}, {2, 3},
                          {1, 12}, {0, 9}, {0, 15}, {1, 1},  {2, 6}, {3, 7}};
    int player = 1;
    for (Cell move : moves) {
        SCOPED_TRACE(testing::Message() << "layer " << move.Layer << ", pos " << move.Pos);
        CellStates expected = TheGame().Cells();
        expected[CellIndex(move.Layer, move.Pos)] = player;
        PressCell(move);
        EXPECT_EQ(TheGame().Cells(), expected);
        EXPECT_EQ(TheGame().Turn(), player == 1 ? 1 : 0);
        EXPECT_TRUE(
            StatusReads(player == 1 ? "Player 2 is on the turn." : "Player 1 is on the turn."));
        EXPECT_TRUE(CellShows(move, PieceOf(player), Pictures().Empty.get()));
        player = -player;
    }
    ExpectBoardShows();
    ExpectControls(GameScreen);
}

// A press on a taken cell, the mover's own or the other's, changes nothing at all.
TEST_F(WholeGame, PressOnATakenCellChangesNothing) {
    StartGame();
    Play({{1, 6}, {2, 6}, {3, 6}});
    for (Cell taken : {Cell{1, 6}, Cell{2, 6}, Cell{3, 6}}) {
        SCOPED_TRACE(taken.Layer);
        const Snapshot before = Take();
        PressCell(taken);
        EXPECT_TRUE(Take() == before);
    }
    // Player 2 is still to move.
    PressCell({0, 6});
    EXPECT_EQ(StateOf({0, 6}), -1);
    EXPECT_TRUE(StatusReads("Player 1 is on the turn."));
}

// A double click is two presses: the second finds the cell taken and the turn stays.
TEST_F(WholeGame, DoubleClickMakesOneMove) {
    StartGame();
    TImage* layer = MainWindow->Layer3;
    std::vector<bool> presses;
    const TMouseEvent handler = layer->OnMouseDown;
    layer->OnMouseDown = [&](TObject* sender, TMouseButton button, TShiftState shift, int x,
                             int y) {
        presses.push_back(shift.Double);
        handler(sender, button, shift, x, y);
    };
    // Through the window system, which makes the second press of the pair a double click.
    QWindow* window = MainWindow->Window()->windowHandle();
    const QPoint cell = layer->Widget()->mapTo(MainWindow->Window(), QPoint(100, 60));
    QTest::mouseDClick(window, Qt::LeftButton, {}, cell);
    EXPECT_EQ(presses, (std::vector<bool>{false, true}));
    EXPECT_EQ(StateOf({2, 6}), 1);
    EXPECT_EQ(TheGame().Turn(), 1);
    const CellStates states = TheGame().Cells();
    EXPECT_EQ(std::count(states.begin(), states.end(), 0), 63);
    EXPECT_TRUE(StatusReads("Player 2 is on the turn."));
    PressCell({2, 7});
    EXPECT_EQ(StateOf({2, 7}), -1);
}

// Right and middle buttons make moves like the left one.
TEST_F(WholeGame, AnyMouseButtonMakesAMove) {
    StartGame();
    const std::pair<Cell, Qt::MouseButton> presses[] = {{{0, 1}, Qt::RightButton},
                                                        {{1, 2}, Qt::MiddleButton},
                                                        {{2, 3}, Qt::RightButton},
                                                        {{3, 4}, Qt::LeftButton},
                                                        {{0, 5}, Qt::MiddleButton}};
    int player = 1;
    for (auto [cell, button] : presses) {
        SCOPED_TRACE(button);
        PressCell(cell, button);
        EXPECT_EQ(StateOf(cell), player);
        EXPECT_TRUE(CellShows(cell, PieceOf(player), Pictures().Empty.get()));
        player = -player;
    }
    EXPECT_TRUE(StatusReads("Player 2 is on the turn."));
}

// A press at (x, y) takes the cell of row y div 40 and column x div 40.
TEST_F(WholeGame, PressPositionsMapToCells) {
    StartGame();
    struct Case {
        int layer, x, y, pos;
    };
    const Case cases[] = {{0, 0, 0, 0},      {1, 39, 39, 0},  {2, 40, 0, 1},   {3, 0, 40, 4},
                          {0, 159, 159, 15}, {1, 159, 0, 3},  {2, 0, 159, 12}, {3, 79, 120, 13},
                          {0, 120, 79, 7},   {1, 80, 119, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "layer " << c.layer << " at " << c.x << ", " << c.y);
        CellStates expected = TheGame().Cells();
        expected[CellIndex(c.layer, c.pos)] = TheGame().Turn() == 0 ? 1 : -1;
        // Through the window system: a direct press at (0, 0) would land in the middle.
        const QPoint at =
            LayerImage(c.layer)->Widget()->mapTo(MainWindow->Window(), QPoint(c.x, c.y));
        QTest::mouseClick(MainWindow->Window()->windowHandle(), Qt::LeftButton, {}, at);
        EXPECT_EQ(TheGame().Cells(), expected);
    }
}

// A press between pixels, as a fractional or large display scale reports it, takes the
// cell of the pixel it lies in: 39.6 is still column 0, and 159.6 the last column, not a
// press outside the picture.
TEST_F(WholeGame, PressBetweenPixelsTakesTheCellItLiesIn) {
    StartGame();
    struct Case {
        int layer;
        double x, y;
        int pos;
    };
    const Case cases[] = {{0, 39.6, 20.5, 0},
                          {1, 159.6, 159.6, 15},
                          {2, 79.5, 119.99, 9},
                          {3, 0.4, 159.5, 12},
                          {0, 120.0, 39.9, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "layer " << c.layer << " at " << c.x << ", " << c.y);
        CellStates expected = TheGame().Cells();
        expected[CellIndex(c.layer, c.pos)] = TheGame().Turn() == 0 ? 1 : -1;
        PressBetweenPixels(LayerImage(c.layer)->Widget(), {c.x, c.y});
        EXPECT_EQ(TheGame().Cells(), expected);
    }
}

// A press reported outside the picture while the mouse is captured is ignored entirely.
TEST_F(WholeGame, PressOutsideThePictureIsIgnored) {
    StartGame();
    PressCell({0, 0});
    TImage* layer = MainWindow->Layer1;
    std::vector<QPoint> reported;
    const TMouseEvent handler = layer->OnMouseDown;
    layer->OnMouseDown = [&](TObject* sender, TMouseButton button, TShiftState shift, int x,
                             int y) {
        reported.emplace_back(x, y);
        handler(sender, button, shift, x, y);
    };
    // The left button goes down on the layer and stays down, so the layer has the mouse.
    QWindow* window = MainWindow->Window()->windowHandle();
    const QPoint origin = layer->Widget()->mapTo(MainWindow->Window(), QPoint(0, 0));
    QTest::mousePress(window, Qt::LeftButton, {}, origin + QPoint(60, 20));
    ASSERT_EQ(StateOf({0, 1}), -1);
    const QPoint outside[] = {{-1, 5}, {160, 5}, {5, 200}, {5, -1}, {170, 170}};
    for (QPoint at : outside) {
        SCOPED_TRACE(testing::Message() << at.x() << ", " << at.y());
        const Snapshot before = Take();
        QTest::mousePress(window, Qt::RightButton, {}, origin + at);
        QTest::mouseRelease(window, Qt::RightButton, {}, origin + at);
        ASSERT_FALSE(reported.empty());
        EXPECT_EQ(reported.back(), at);
        EXPECT_TRUE(Take() == before);
    }
    QTest::mouseRelease(window, Qt::LeftButton, {}, origin + QPoint(60, 20));
    EXPECT_EQ(TheGame().Turn(), 0);
    PressCell({0, 2});
    EXPECT_EQ(StateOf({0, 2}), 1);
}

// Empty names leave the bare texts: " is on the turn." and " is the winner.".
TEST_F(WholeGame, EmptyNamesGiveTheBareStatusTexts) {
    MainWindow->NameBox1->SetText("");
    MainWindow->NameBox2->SetText("");
    StartGame();
    EXPECT_TRUE(TheGame().Name(Player::First).empty());
    EXPECT_TRUE(StatusReads(" is on the turn."));
    PressCell({0, 0});
    EXPECT_TRUE(StatusReads(" is on the turn."));
    Play({{1, 0}, {0, 5}, {1, 1}, {0, 10}, {1, 2}, {0, 15}});
    EXPECT_TRUE(TheGame().Finished());
    EXPECT_TRUE(StatusReads(" is the winner."));
}

// A game won on any of the four layers ends with the line highlighted, the winner named,
// the layers off, Start and Options back and the side panel hidden; Start begins anew.
TEST_F(WholeGame, WinOnAnyLayerEndsTheGame) {
    for (int layer = 0; layer < 4; ++layer) {
        SCOPED_TRACE(testing::Message() << "won on layer " << layer);
        StartGame();
        const int other = (layer + 1) % LayerCount;
        // Player 1 takes row 0 of the layer, player 2 three cells of another layer.
        Play({{layer, 0}, {other, 4}, {layer, 1}, {other, 5}, {layer, 2}, {other, 6}});
        ASSERT_EQ(TheGame().Finished(), 0);
        ExpectControls(GameScreen);
        PressCell({layer, 3});

        EXPECT_TRUE(TheGame().Finished());
        EXPECT_FALSE(TheGame().BoardEnabled());
        EXPECT_EQ(TheGame().Turn(), 1);
        EXPECT_TRUE(StatusReads("Player 1 is the winner."));
        ExpectBoardShows({{layer, 0}, {layer, 1}, {layer, 2}, {layer, 3}});
        ExpectControls(AfterAWin);
        EXPECT_TRUE(errors.empty());

        // The layers take no more presses.
        const Snapshot before = Take();
        PressCell({layer, 8});
        PressCell({other, 8});
        EXPECT_TRUE(Take() == before);
    }
}

// Player 2 wins with a diagonal of layer 3 and is named; the highlight keeps their colour.
TEST_F(WholeGame, SecondPlayerCanWin) {
    StartGame();
    Play({{0, 0}, {3, 12}, {1, 0}, {3, 9}, {2, 1}, {3, 6}, {0, 15}, {3, 3}});
    EXPECT_TRUE(TheGame().Finished());
    EXPECT_EQ(TheGame().Turn(), 0);
    EXPECT_TRUE(StatusReads("Player 2 is the winner."));
    ExpectBoardShows({{3, 3}, {3, 6}, {3, 9}, {3, 12}});
    ExpectControls(AfterAWin);
}

// A full cube without a line is a draw; the board stays on, and a press on the full cube
// announces the draw again without changing the turn.
TEST_F(WholeGame, FullCubeIsADrawAnnouncedAgainOnAPress) {
    StartGame();
    FillCube(DrawnCube, 63);
    EXPECT_TRUE(TheGame().Finished());
    EXPECT_EQ(TheGame().FilledCount(), 64);
    EXPECT_TRUE(TheGame().BoardEnabled());
    EXPECT_TRUE(StatusReads(" Drawn ", 170));
    ExpectBoardShows();
    ExpectControls(AfterADraw);

    // Smudge the status line and bring the panel back: the press must redo both.
    MainWindow->StatusLine->Canvas()->TextOut(0, 0, "x");
    MainWindow->SidePanel->Show();
    MainWindow->Start->SetEnabled(false);
    const int turn = TheGame().Turn();
    const CellStates states = TheGame().Cells();
    PressCell({2, 9});
    EXPECT_EQ(TheGame().Turn(), turn);
    EXPECT_EQ(TheGame().Cells(), states);
    EXPECT_TRUE(StatusReads(" Drawn ", 170));
    ExpectControls(AfterADraw);
}

// After a draw the layers stay on above the settings panel; while the settings screen is
// open a press on them changes nothing, so Start stays unavailable until Exit.
TEST_F(WholeGame, PressOnTheSettingsScreenAfterADrawChangesNothing) {
    StartGame();
    FillCube(DrawnCube, 63);
    Click(MainWindow->Options);
    ASSERT_TRUE(MainWindow->SettingsPanel->Visible());
    ASSERT_TRUE(MainWindow->Layer2->Enabled());
    const WindowSnapshot before = TakeSnapshot();
    PressCell({1, 5});
    EXPECT_EQ(Differences(before, TakeSnapshot()), std::vector<std::string>{});
    EXPECT_FALSE(MainWindow->Start->Enabled());
    EXPECT_FALSE(MainWindow->Options->Enabled());
    EXPECT_TRUE(errors.empty());
}

// After a draw "?" asks the next press to draw every cell again: a colour changed meanwhile
// on the settings screen shows in each piece of that player, drawn over its old piece.
TEST_F(WholeGame, PressAfterHintsRedrawsThePiecesInTheirColoursOfNow) {
    StartGame();
    FillCube(DrawnCube, 63);
    Click(MainWindow->HintButton);
    Click(MainWindow->Options);
    Click(MainWindow->Colour1Up);
    ASSERT_EQ(TheGame().Colour(Player::First), 2);
    Click(MainWindow->Exit);
    PressCell({2, 9});
    TCanvas both(CellPixels, CellPixels);
    for (const TBitmap* picture :
         std::initializer_list<const TBitmap*>{Pictures().Empty.get(), Piece(0), Piece(2)})
        both.Draw(0, 0, *picture);
    for (int k = 0; k < CellCount; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(CellSquare(k), DrawnCube[k] == 'x' ? both.Image() : CellPicture(Piece(1)));
    }
}

// A second game keeps the colours, the help switch and the names, and undoes the win:
// not finished, no highlight left, the board and the layers on again.
TEST_F(WholeGame, SecondGameKeepsTheSettingsAndUndoesTheWin) {
    Click(MainWindow->Options);
    Click(MainWindow->Colour1Up);
    Click(MainWindow->Colour2Up);
    QTest::mouseClick(MainWindow->HelpOn->Widget(), Qt::LeftButton);
    Click(MainWindow->Exit);
    ASSERT_EQ(TheGame().Colour(Player::First), 2);
    ASSERT_EQ(TheGame().Colour(Player::Second), 3);
    ASSERT_EQ(TheGame().HelpOn(), 1);

    StartGame();
    Play({{2, 0}, {1, 0}, {2, 5}, {1, 5}, {2, 10}, {1, 10}, {2, 15}});
    ASSERT_EQ(TheGame().Finished(), 1);
    ASSERT_TRUE(CellShows({2, 15}, *Piece(2), Pictures().Highlight.get()));
    const int hintsShown = TheGame().HintsShown();

    StartGame();
    EXPECT_FALSE(TheGame().Finished());
    EXPECT_EQ(TheGame().Turn(), 0);
    EXPECT_TRUE(TheGame().BoardEnabled());
    EXPECT_EQ(TheGame().Colour(Player::First), 2);
    EXPECT_EQ(TheGame().Colour(Player::Second), 3);
    EXPECT_TRUE(TheGame().HelpOn());
    EXPECT_EQ(TheGame().HintsShown(), hintsShown);
    EXPECT_EQ(TheGame().Name(Player::First), "Player 1");
    EXPECT_EQ(TheGame().Cells(), CellStates{});
    ExpectBoardShows();
    // Leaving the settings screen switched the help buttons off; Start leaves them so.
    ExpectControls(With(GameScreen, {{"RadioButton2", false, false}}));
    EXPECT_TRUE(StatusReads("Player 1 is on the turn."));

    PressCell({2, 15});
    EXPECT_TRUE(CellShows({2, 15}, *Piece(2), Pictures().Empty.get()));
    PressCell({1, 0});
    EXPECT_TRUE(CellShows({1, 0}, *Piece(3), Pictures().Empty.get()));
}
