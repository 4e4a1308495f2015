// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardFixture.h"

#include "BoardSquares.h"
#include "Pictures.h"
#include "cube/Cells.h"

#include "game/GameState.h"
#include "game/Globals.h"

#include <QImage>

// The vectors own the pictures and layers while the globals only borrow them, and the state is
// reset so that no flag set by an earlier test carries over.
void BoardFixture::SetUp() {
    GameState = TGameState{};
    auto load = [this](TBitmap*& global, const std::string& name) {
        // Each bitmap has its own allocation, so pointers already given to globals stay valid when
        // the vector grows.
        pictures.push_back(std::make_unique<TBitmap>());
        pictures.back()->LoadFromFile(name);
        global = pictures.back().get();
    };
    for (int k = 0; k < 10; ++k) {
        load(PiecePictures[k], "o" + std::to_string(k) + ".bmp");
        PiecePictures[k]->Transparent = true;
    }
    load(HighlightPicture, "szin.bmp");
    load(EmptyPicture, "semmi.bmp");
    load(HintPicture, "B.bmp");
    for (int k = 0; k < 4; ++k) {
        layers.push_back(std::make_unique<TCanvas>(LayerPixels, LayerPixels));
        LayerCanvas[k] = layers.back().get();
    }
    Board = new THra;
}

// Deletes whichever board is current, since a test may have replaced it. The globals are cleared
// because the fixture's vectors, destroyed after this, free what they point to.
void BoardFixture::TearDown() {
    delete Board;
    Board = nullptr;
    LayerCanvas = {};
    PiecePictures = {};
    HighlightPicture = EmptyPicture = HintPicture = nullptr;
}

bool BoardFixture::CellShows(int layer, int pos, const TBitmap& picture,
                             const TBitmap* beneath) const {
    return CellSquare(CellIndex(layer, pos)) ==
           (beneath ? Composed(*beneath, &picture) : Composed(picture));
}

bool BoardFixture::CellIsBlank(int layer, int pos) const {
    const QImage& surface = LayerCanvas[layer]->Image();
    // Position 5 starts at (40, 40), so x and y both run from 40 to 79; one pixel that is not
    // white settles the answer.
    for (int y = 0; y < CellPixels; ++y)
        for (int x = 0; x < CellPixels; ++x)
            if (surface.pixel(CellOrigin(pos).X + x, CellOrigin(pos).Y + y) != qRgb(255, 255, 255))
                return false;
    return true;
}
