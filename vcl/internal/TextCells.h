// SPDX-License-Identifier: GPL-3.0-or-later
// Written text, kept for writing the same text again: used only inside the platform layer.
#pragma once

#include "vcl/internal/TextEdges.h"

#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>
#include <cstdint>
#include <deque>
#include <vector>

// A row of pixels that the glyphs cover wholly, from the top-left of the text's reach.
struct TInkRun {
    std::uint16_t X;
    std::uint16_t Y;
    std::uint16_t Length;
};

// A text as its glyphs cover the device pixels of a surface of some ratio of device pixels to
// logical ones, with the top-left of its cell at the device pixel (0, 0).
struct TWrittenText {
    // The advance by the font's height, in logical pixels.
    QSize Cell;
    // The cell as the ratio rounds it and every pixel the glyphs touch, which may lie
    // outside it; in device pixels.
    QRect Reach;
    // How much of each pixel of Reach the glyphs cover, 0 to 255 (one byte a pixel); the
    // pixels they cover wholly, and those they cover in part.
    QImage Coverage;
    std::vector<TInkRun> Solid;
    TEdgePixels Edges;
    // Where the glyphs stay in the cell: the cell as written, ink over paper. Null where they
    // reach outside, to be blended into whatever the surface holds there.
    QImage Written;
};

// Writes the text's ink into the target with the top-left of its reach at `at`: the pixels the
// glyphs cover wholly become the ink, those they cover in part the ink blended over the
// target's own pixel by their coverage; clipped to the target. `paper` is the colour most of
// those pixels have, whose blends are made once.
void BlendInk(QImage& target, QPoint at, QRgb ink, const TWrittenText& text, QRgb paper);

// The texts a surface wrote lately. Mostly the same few are written again and again (the
// status line names the next player after every move), and shaping and rasterising a
// text is most of the cost of writing it; a kept one is copied instead.
class TTextCells {
public:
    // The text in the font at `ratio` device pixels to a logical one, glyphs drawn at full
    // resolution.
    const TWrittenText& Find(const QFont& font, double ratio, QRgb ink, QRgb paper,
                             const QString& text);

private:
    struct Kept {
        QFont Font;
        double Ratio;
        QRgb Ink;
        QRgb Paper;
        QString Text;
        TWrittenText Written;
    };
    std::deque<Kept> recent;
};
