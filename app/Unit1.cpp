// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's construction, start-up and end.
#include "app/Unit1.h"

#include "app/Colours.h"
#include "app/TOptions.h"
#include "game/GameState.h"
#include "game/Globals.h"
#include "game/THra.h"
#include "vcl/Application.h"
#include "vcl/Bitmap.h"

#include <array>
#include <string>

// Builds the main window and prepares the globals that the game draws with. The constructor makes
// and binds the controls and restores the view; FormCreate then loads the pictures, makes the
// board and swatch painters, and points the shared canvases at the controls. FormDestroy frees the
// bitmaps.
TForm1* Form1 = nullptr;

namespace {

// The pointer is taken by reference, so the global itself receives the new bitmap.
TBitmap* LoadPicture(TBitmap*& picture, const std::string& fileName) {
    picture = new TBitmap;
    picture->LoadFromFile(fileName);
    return picture;
}

} // namespace

TForm1::TForm1() : TForm(Form1Description) {
    Bind(this, Form1Description);
    RestoreView();
}

void TForm1::FormCreate(TObject*) {
    for (int k = 0; k < 10; ++k) {
        // The file number is the colour index: o0.bmp to o9.bmp.
        LoadPicture(PiecePictures[k], "o" + std::to_string(k) + ".bmp");
        PiecePictures[k]->TransparentColor = clWhite;
        PiecePictures[k]->Transparent = true;
    }
    LoadPicture(HighlightPicture, "szin.bmp");
    LoadPicture(EmptyPicture, "semmi.bmp");
    LoadPicture(HintPicture, "B.bmp");
    TitlePicture = new TBitmap;
    ReadyPicture = new TBitmap;
    TitlePicture->LoadFromFile("glimmora.bmp");
    ReadyPicture->LoadFromFile("kesz.bmp");
    Board = new THra;
    Swatch1 = new TOptions;
    Swatch2 = new TOptions;

    // Index 0 to 3 stands for Image1 to Image4 here and in LayerImages; the two orders must agree.
    LayerCanvas = {Image1->Canvas(), Image2->Canvas(), Image3->Canvas(), Image4->Canvas()};
    SettingsCanvas = Image6->Canvas();
    PanelCanvas = Image9->Canvas();
    LayerImages = {Image1, Image2, Image3, Image4};
    StatusLine = Image5;

    for (TImage* layer : LayerImages) layer->Hide();
    for (TImage* layer : LayerImages) layer->SetEnabled(false);
    Image5->Hide();
    Image6->Hide();
    Image6->SetEnabled(false);

    Image5->Canvas()->Font.Name = "Arial";
    Image5->Canvas()->Font.Color = StatusYellow;
    Image5->Canvas()->Font.Height = 28;

    Image7->Canvas()->Draw(0, 0, *TitlePicture);
    Image8->Canvas()->Draw(0, 0, *ReadyPicture);

    // Half of the space left over goes on each side: a window 800 wide on a screen of 1920 starts
    // at 560.
    SetLeft((Screen->Width() - Width()) / 2);
    SetTop((Screen->Height() - Height()) / 2);
}

void TForm1::FormDestroy(TObject*) {
    // A reference to each pointer, so that the global is nulled and not a copy; the addresses in
    // the next loop serve the same end.
    for (TBitmap*& piece : PiecePictures) {
        delete piece;
        piece = nullptr;
    }
    for (TBitmap** picture :
         {&TitlePicture, &ReadyPicture, &HighlightPicture, &HintPicture, &EmptyPicture}) {
        delete *picture;
        *picture = nullptr;
    }
}

void TForm1::QuitClick(TObject*) {
    // A search for the computer's move may still be running, so it is called off before the window
    // closes.
    Computer.Cancel();
    Close();
}
