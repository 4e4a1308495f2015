// SPDX-License-Identifier: GPL-3.0-or-later
// The result test on the board: wins, draws, the highlight and the announcement.
#include "BoardFixture.h"
#include "LineTable.h"
#include "cube/Cells.h"
#include "game/GameState.h"
#include "game/Globals.h"
#include "vcl/Form.h"

#include <QImage>
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace {

// A full cube, cell by cell in cell order, in which no line is complete ('x' player 1).
constexpr std::string_view DrawnCube =
    "xooooxxxooxoxoxoooxxxxooxxoxoxxoooxooxxooxxxxxoxoxxoxoxxooxooxoo";

// The four layers and the status line as the window has them, in a window of their own.
struct BoardForm : TForm {
    BoardForm();
    TImage* Layer0 = nullptr;
    TImage* Layer1 = nullptr;
    TImage* Layer2 = nullptr;
    TImage* Layer3 = nullptr;
    TImage* Status = nullptr;
};

// clang-format off
const std::array<TControlDescription<BoardForm>, 5> BoardControls{{
    {CONTROL(BoardForm, Layer0), .Width = 160, .Height = 160},
    {CONTROL(BoardForm, Layer1), .Left = 170, .Width = 160, .Height = 160},
    {CONTROL(BoardForm, Layer2), .Left = 340, .Width = 160, .Height = 160},
    {CONTROL(BoardForm, Layer3), .Left = 510, .Width = 160, .Height = 160},
    {CONTROL(BoardForm, Status), .Top = 170, .Width = 337, .Height = 136, .Transparent = true},
}};
// clang-format on

const TFormDescription<BoardForm> BoardWindow{
    "Board", 680, 320, clWhite, {"Arial", clBlack, -12, false}, nullptr, nullptr, BoardControls};

BoardForm::BoardForm() : TForm(BoardWindow) {
    Bind(this, BoardWindow);
}

class Result : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        window = std::make_unique<BoardForm>();
        for (int k = 0; k < 4; ++k) {
            LayerImages[k] = window->Find<TImage>("Layer" + std::to_string(k));
            LayerImages[k]->SetEnabled(true);
        }
        StatusLine = window->Find<TImage>("Status");
        StatusLine->Canvas()->Font = {"Arial", 319203, 28};
        Player1Name = "Anna";
        Player2Name = "Bela";
        GameState.Player1Color = 3;
        GameState.Player2Color = 8;
        Board->ClearAll();
        for (int k = 0; k < 4; ++k)
            LayerCanvas[k]->OnChange = [this, k](const TRect&) { Painted(k); };
        WatchFromHere();
    }

    void TearDown() override {
        for (TCanvas* canvas : LayerCanvas) canvas->OnChange = nullptr;
        LayerImages = {};
        StatusLine = nullptr;
        window.reset();
        Player1Name.clear();
        Player2Name.clear();
        BoardFixture::TearDown();
    }

    // Forgets the cells painted so far.
    void WatchFromHere() {
        painted.clear();
        for (int k = 0; k < 4; ++k) seen[k] = LayerCanvas[k]->Image().copy();
    }

    // Sets the cells as a file would, without drawing, and paints them as they are.
    void SetCells(std::string_view cube) {
        for (int k = 0; k < CellCount; ++k) {
            TPolicko& cell = Board->Cell(k);
            cell.State = cube[k] == 'x' ? 1 : cube[k] == 'o' ? -1 : 0;
            cell.Redraw();
        }
    }

    void SetLine(std::size_t index, int state) {
        for (LayerPos cell : ExpectedLines[index].Cells) {
            Board->Cells[cell.Layer][cell.Pos]->State = state;
            Board->Cells[cell.Layer][cell.Pos]->Redraw();
        }
    }

    const TBitmap& Piece(int state) const {
        return *PiecePictures[state == 1 ? GameState.Player1Color : GameState.Player2Color];
    }

    // The cells of a line, in cell order, as the painting order should list them.
    static std::vector<int> CellsOf(std::size_t index) {
        std::vector<int> cells;
        for (LayerPos cell : ExpectedLines[index].Cells) cells.push_back(CellIndex(cell));
        return cells;
    }

    // The line is highlighted under the pieces; every other cell shows a piece or is empty.
    void ExpectOnlyLineHighlighted(std::size_t index, int pieceState) const {
        const std::vector<int> line = CellsOf(index);
        for (int k = 0; k < CellCount; ++k) {
            const int state = Board->Cell(k).State;
            if (std::find(line.begin(), line.end(), k) != line.end())
                EXPECT_TRUE(
                    CellShows(LayerOf(k), PositionOf(k), Piece(pieceState), HighlightPicture))
                    << "cell " << k;
            else if (state == 0)
                EXPECT_TRUE(CellShows(LayerOf(k), PositionOf(k), *EmptyPicture)) << "cell " << k;
            else
                EXPECT_TRUE(CellShows(LayerOf(k), PositionOf(k), Piece(state), EmptyPicture))
                    << "cell " << k;
        }
    }

    // True when the status line shows exactly this text in the status font at (x, 50).
    bool StatusReads(const std::string& text, int x = 70) const {
        TCanvas expected(StatusLine->Width(), StatusLine->Height());
        expected.Font = {"Arial", 319203, 28};
        expected.TextOut(x, 50, text);
        // A text that drew no yellow glyph would prove nothing.
        bool yellow = false;
        for (int y = 0; y < expected.Image().height() && !yellow; ++y)
            for (int x = 0; x < expected.Image().width() && !yellow; ++x)
                yellow = expected.Pixel(x, y) == 319203;
        return yellow && StatusLine->Canvas()->Image() == expected.Image();
    }

    bool LayersEnabled(bool enabled) const {
        for (TImage* layer : LayerImages)
            if (layer->Enabled() != enabled) return false;
        return true;
    }

    // Cells painted since WatchFromHere, in painting order, each once per run of paints.
    std::vector<int> painted;

private:
    void Painted(int layer) {
        const QImage& now = LayerCanvas[layer]->Image();
        for (int pos = 0; pos < 16; ++pos) {
            const QRect square(CellOrigin(pos).X, CellOrigin(pos).Y, CellPixels, CellPixels);
            if (now.copy(square) == seen[layer].copy(square)) continue;
            if (painted.empty() || painted.back() != CellIndex(layer, pos))
                painted.push_back(CellIndex(layer, pos));
        }
        seen[layer] = now.copy();
    }

    std::unique_ptr<TForm> window;
    std::array<QImage, 4> seen;
};

} // namespace

// Each line alone wins for its owner, is highlighted cell by cell in its order, and the
// announcement names the owner; the count of occupied cells is left alone.
TEST_F(Result, EveryLineAloneWinsForItsOwnerAndIsHighlightedInItsOrder) {
    for (std::size_t i = 0; i < ExpectedLines.size(); ++i)
        for (int player : {1, -1}) {
            SCOPED_TRACE("line " + std::to_string(i + 1) + ", " + ExpectedLines[i].Name +
                         ", player " + std::to_string(player));
            Board->ClearAll();
            for (TImage* layer : LayerImages) layer->SetEnabled(true);
            GameState.Finished = 0;
            SetLine(i, player);
            // The winner has just moved.
            GameState.Turn = player == 1 ? 1 : 0;
            GameState.FilledCount = 17;
            WatchFromHere();

            EXPECT_EQ(Board->CheckResult(), player);
            EXPECT_EQ(painted, CellsOf(i));
            ExpectOnlyLineHighlighted(i, player);
            EXPECT_EQ(GameState.FilledCount, 17);
            EXPECT_EQ(GameState.BoardEnabled, 0);
            EXPECT_TRUE(LayersEnabled(false));

            Board->ShowResult();
            EXPECT_EQ(GameState.Finished, 1);
            EXPECT_TRUE(
                StatusReads((player == 1 ? "Anna" : "Bela") + std::string(" is the winner.")));
            ExpectOnlyLineHighlighted(i, player);
        }
}

// A piece at (0,5) completing pillar 5 and row 1 of layer 0 highlights the pillar only.
TEST_F(Result, MoveCompletingTwoLinesHighlightsTheFirstInTableOrder) {
    for (auto [layer, pos] : {std::pair{1, 5}, {2, 5}, {3, 5}, {0, 4}, {0, 6}, {0, 7}}) {
        Board->Cells[layer][pos]->State = 1;
        Board->Cells[layer][pos]->Redraw();
    }
    GameState.Turn = 1;
    Board->Click(60, 60, 0);
    ASSERT_EQ(Board->Cells[0][5]->State, 1);
    WatchFromHere();
    EXPECT_EQ(Board->CheckResult(), 1);
    EXPECT_EQ(painted, CellsOf(5));
    ExpectOnlyLineHighlighted(5, 1);
}

// When lines of both players are complete, the earlier line decides and is announced.
TEST_F(Result, EarlierLineDecidesWhenBothPlayersHaveOne) {
    // Pillar 3 is line 4, row 3 of layer 3 line 75; they share no cell.
    for (int earlier : {1, -1}) {
        SCOPED_TRACE(earlier);
        Board->ClearAll();
        GameState.Finished = 0;
        SetLine(3, earlier);
        SetLine(74, -earlier);
        GameState.Turn = earlier == 1 ? 1 : 0;
        WatchFromHere();
        EXPECT_EQ(Board->CheckResult(), earlier);
        EXPECT_EQ(painted, CellsOf(3));
        Board->ShowResult();
        EXPECT_TRUE(StatusReads((earlier == 1 ? "Anna" : "Bela") + std::string(" is the winner.")));
        ExpectOnlyLineHighlighted(3, earlier);
    }
}

// A full cube without a line is a draw: 64 counted, nothing highlighted, the board still on.
TEST_F(Result, FullCubeWithoutALineIsADraw) {
    SetCells(DrawnCube);
    GameState.Turn = 0;
    WatchFromHere();
    EXPECT_EQ(Board->CheckResult(), 2);
    EXPECT_EQ(GameState.FilledCount, 64);
    EXPECT_TRUE(painted.empty());
    EXPECT_EQ(GameState.BoardEnabled, 1);
    EXPECT_TRUE(LayersEnabled(true));

    Board->ShowResult();
    EXPECT_EQ(GameState.Finished, 1);
    EXPECT_TRUE(StatusReads(" Drawn ", 170));
    EXPECT_TRUE(painted.empty());
    EXPECT_TRUE(LayersEnabled(true));
}

// 63 occupied cells without a line go on, wherever the empty cell is; so does an empty cube.
TEST_F(Result, CubeWithAnEmptyCellGoesOn) {
    for (int empty = 0; empty < CellCount; ++empty) {
        SCOPED_TRACE(empty);
        std::string cube(DrawnCube);
        cube[empty] = '.';
        SetCells(cube);
        GameState.FilledCount = 5;
        EXPECT_EQ(Board->CheckResult(), 0);
        EXPECT_EQ(GameState.FilledCount, 63);
    }
    SetCells(std::string(64, '.'));
    WatchFromHere();
    const QImage status = StatusLine->Canvas()->Image();
    EXPECT_EQ(Board->CheckResult(), 0);
    EXPECT_EQ(GameState.FilledCount, 0);
    Board->ShowResult();
    EXPECT_EQ(GameState.Finished, 0);
    EXPECT_EQ(StatusLine->Canvas()->Image(), status);
    EXPECT_TRUE(painted.empty());
}

// Filling the last cell while completing a line is a win; the count keeps its last value.
TEST_F(Result, LastCellCompletingALineIsAWin) {
    std::string cube(DrawnCube);
    cube[1] = '.';
    SetCells(cube);
    ASSERT_EQ(Board->CheckResult(), 0);
    ASSERT_EQ(GameState.FilledCount, 63);
    // Player 1 takes (0,1), completing line 32, (0,1) (1,5) (2,9) (3,13).
    GameState.Turn = 1;
    Board->Click(40, 39, 0);
    WatchFromHere();
    EXPECT_EQ(Board->CheckResult(), 1);
    EXPECT_EQ(painted, CellsOf(31));
    EXPECT_EQ(GameState.FilledCount, 63);
    Board->ShowResult();
    EXPECT_TRUE(StatusReads("Anna is the winner."));
}

// With empty names the announcement is the bare " is the winner.", for either player.
TEST_F(Result, EmptyNameGivesTheBareAnnouncement) {
    Player1Name.clear();
    Player2Name.clear();
    for (int player : {1, -1}) {
        SCOPED_TRACE(player);
        Board->ClearAll();
        GameState.Finished = 0;
        SetLine(22, player);
        GameState.Turn = player == 1 ? 1 : 0;
        Board->ShowResult();
        EXPECT_TRUE(StatusReads(" is the winner."));
    }
}

// Once the game is finished a move still paints its piece but leaves the status line alone.
TEST_F(Result, FinishedGameKeepsTheStatusLine) {
    GameState.Finished = 1;
    StatusLine->Canvas()->TextOut(70, 50, "Anna is the winner.");
    const QImage status = StatusLine->Canvas()->Image();
    GameState.Turn = 1;
    Board->Click(100, 140, 2);
    EXPECT_EQ(Board->Cells[2][14]->State, 1);
    EXPECT_TRUE(CellShows(2, 14, Piece(1), EmptyPicture));
    EXPECT_EQ(StatusLine->Canvas()->Image(), status);
}
