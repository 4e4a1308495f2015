// SPDX-License-Identifier: GPL-3.0-or-later
#include "Pictures.h"

#include "vcl/Bitmap.h"
#include "vcl/Canvas.h"

// Draws one or two bitmaps at the origin of a canvas sized to the first.
QImage Composed(const TBitmap& beneath, const TBitmap* piece) {
    TCanvas canvas(beneath.Width(), beneath.Height());
    canvas.Draw(0, 0, beneath);
    if (piece) canvas.Draw(0, 0, *piece);
    return canvas.Image();
}
