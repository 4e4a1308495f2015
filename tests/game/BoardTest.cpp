// SPDX-License-Identifier: GPL-3.0-or-later
// The board and its cells: creation, clearing, redrawing, placing.
#include "BoardFixture.h"
#include "cube/Cells.h"
#include "game/GameState.h"
#include "game/Globals.h"
#include "vcl/Exceptions.h"

using Board_ = BoardFixture;

// The constructor creates 64 empty cells in cell order and draws nothing.
TEST_F(Board_, ConstructorMakesEmptyCellsAndDrawsNothing) {
    GameState.BoardEnabled = 0;
    delete Board;
    Board = new THra;
    EXPECT_EQ(GameState.BoardEnabled, 1);
    for (int layer = 0; layer < 4; ++layer)
        for (int pos = 0; pos < 16; ++pos) {
            const TPolicko& cell = *Board->Cells[layer][pos];
            EXPECT_EQ(cell.GetState(), 0);
            EXPECT_EQ(cell.Layer, layer);
            EXPECT_EQ(cell.Pos, pos);
            EXPECT_TRUE(CellIsBlank(layer, pos));
        }
    EXPECT_EQ(Board->Background->Width(), 160);
    EXPECT_EQ(Board->Background->Height(), 160);
}

// Without its background picture there is no board: the file error names the file.
TEST_F(Board_, MissingBackgroundRaisesTheFileError) {
    QFile::remove("hatter.bmp");
    try {
        THra board;
        FAIL() << "board created";
    } catch (const EFOpenError& error) {
        EXPECT_NE(std::string(error.what()).find("hatter.bmp"), std::string::npos);
    }
}

// A cell's picture goes to (pos mod 4) x 40, (pos div 4) x 40 of its own layer.
TEST_F(Board_, CellsDrawAtTheirOrigin) {
    for (int pos : {0, 3, 4, 15}) {
        SCOPED_TRACE(pos);
        Board->Cells[2][pos]->Clear();
        EXPECT_TRUE(CellShows(2, pos, *EmptyPicture));
        for (int other = 0; other < 16; ++other)
            EXPECT_TRUE(other == pos || CellIsBlank(2, other)) << other;
        for (int layer : {0, 1, 3}) {
            EXPECT_TRUE(CellIsBlank(layer, pos));
        }
        layers[2] = std::make_unique<TCanvas>(LayerPixels, LayerPixels);
        LayerCanvas[2] = layers[2].get();
    }
}

// ClearAll from any state empties every cell, shows the empty picture, enables the board.
TEST_F(Board_, ClearAllEmptiesEverythingFromAnyState) {
    // Every state a loaded file can give: empty, either player, and a stray digit.
    for (int k = 0; k < CellCount; ++k)
        Board->Cell(k).Place(k == 5 ? 7 : k % 3 - 1, LayerOf(k), PositionOf(k));
    GameState.BoardEnabled = 0;
    Board->ClearAll();
    EXPECT_EQ(GameState.BoardEnabled, 1);
    for (int k = 0; k < CellCount; ++k) {
        EXPECT_EQ(Board->Cell(k).GetState(), 0);
        EXPECT_TRUE(CellShows(LayerOf(k), PositionOf(k), *EmptyPicture));
    }
}

// Redraw replaces a hint mark on an empty cell; a piece is drawn over what the cell shows.
TEST_F(Board_, RedrawPaintsTheCellAsItsStateSays) {
    GameState.Player1Color = 4;
    GameState.Player2Color = 7;
    TPolicko& empty = *Board->Cells[0][0];
    empty.DrawPicture(*HintPicture);
    empty.Redraw();
    EXPECT_TRUE(CellShows(0, 0, *EmptyPicture));

    TPolicko& mine = *Board->Cells[1][5];
    mine.State = 1;
    mine.DrawPicture(*HintPicture);
    mine.Redraw();
    EXPECT_TRUE(CellShows(1, 5, *PiecePictures[4], HintPicture));

    TPolicko& theirs = *Board->Cells[3][15];
    theirs.State = -1;
    theirs.DrawPicture(*EmptyPicture);
    theirs.Redraw();
    EXPECT_TRUE(CellShows(3, 15, *PiecePictures[7], EmptyPicture));

    TPolicko& odd = *Board->Cells[2][2];
    odd.State = 5;
    odd.Redraw();
    EXPECT_TRUE(CellIsBlank(2, 2));
}

// Place stores any state, draws pieces for 1 and -1 only, and flips the turn every call.
TEST_F(Board_, PlaceDrawsPiecesAndFlipsTheTurn) {
    GameState.Player1Color = 2;
    GameState.Player2Color = 9;
    Board->ClearAll();
    GameState.Turn = 1;
    Board->Cells[0][1]->Place(1, 0, 1);
    Board->Cells[0][2]->Place(-1, 0, 2);
    Board->Cells[0][3]->Place(7, 0, 3);
    EXPECT_EQ(GameState.Turn, 0);
    EXPECT_TRUE(CellShows(0, 1, *PiecePictures[2], EmptyPicture));
    EXPECT_TRUE(CellShows(0, 2, *PiecePictures[9], EmptyPicture));
    EXPECT_TRUE(CellShows(0, 3, *EmptyPicture));
    EXPECT_EQ(Board->Cells[0][3]->GetState(), 7);
    for (int k = 0; k < CellCount; ++k) Board->Cell(k).Place(0, LayerOf(k), PositionOf(k));
    EXPECT_EQ(GameState.Turn, 0);
}
