// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures the window draws with, read from their files at start-up.
#pragma once

#include "game/CellLook.h"
#include "vcl/Bitmap.h"

#include <array>
#include <memory>

struct TPictureSet {
    // The pieces by colour index, drawn with white as their transparent colour.
    std::array<std::unique_ptr<TBitmap>, 10> Pieces;
    std::unique_ptr<TBitmap> Highlight;
    std::unique_ptr<TBitmap> Empty;
    std::unique_ptr<TBitmap> Hint;
    std::unique_ptr<TBitmap> Title;
    std::unique_ptr<TBitmap> Ready;
    // The board's own background, 160 x 160, which nothing draws; it lives as long as the
    // window.
    std::unique_ptr<TBitmap> Background;

    // Reads every picture in the order the window always has, each from its file; raises the
    // file error of the first that cannot be read, keeping those read before it.
    void Load();
    // Frees the pictures the window draws with, as the window's end does; not the background.
    void Free();

    // The picture that covers a cell's square; nullptr for a square nothing has drawn on.
    const TBitmap* Covering(CellPicture picture) const;
};
