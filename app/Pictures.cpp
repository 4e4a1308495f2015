// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Pictures.h"

#include "cube/Cells.h"

#include <string>

namespace {

// The bitmap goes into its slot before the file is read, so when LoadFromFile throws, the slot
// holds an empty bitmap and not null.
TBitmap& LoadPicture(std::unique_ptr<TBitmap>& picture, const std::string& fileName) {
    picture = std::make_unique<TBitmap>();
    picture->LoadFromFile(fileName);
    return *picture;
}

} // namespace

void TPictureSet::Load() {
    for (int k = 0; k < 10; ++k) {
        TBitmap& piece = LoadPicture(Pieces[k], "o" + std::to_string(k) + ".bmp");
        piece.TransparentColor = clWhite;
        piece.Transparent = true;
    }
    LoadPicture(Highlight, "szin.bmp");
    LoadPicture(Empty, "semmi.bmp");
    LoadPicture(Hint, "B.bmp");
    Title = std::make_unique<TBitmap>();
    Ready = std::make_unique<TBitmap>();
    Title->LoadFromFile("glimmora.bmp");
    Ready->LoadFromFile("kesz.bmp");
    TBitmap& background = LoadPicture(Background, "hatter.bmp");
    // The size is set after the read, so that LayerPixels holds whatever size the file has.
    background.SetHeight(LayerPixels);
    background.SetWidth(LayerPixels);
}

// Resetting a null pointer does nothing, so this also works after a Load that stopped early.
// Afterwards Covering gives nullptr for every cell picture until the next Load.
void TPictureSet::Free() {
    for (auto& piece : Pieces) piece.reset();
    for (auto* picture : {&Title, &Ready, &Highlight, &Hint, &Empty}) picture->reset();
}

// The set keeps ownership: the pointer is good until the next Load or Free.
const TBitmap* TPictureSet::Covering(CellPicture picture) const {
    switch (picture) {
    case CellPicture::Blank:
        return nullptr;
    case CellPicture::Empty:
        return Empty.get();
    case CellPicture::Hint:
        return Hint.get();
    case CellPicture::Highlight:
        return Highlight.get();
    }
    return nullptr;
}
