// SPDX-License-Identifier: GPL-3.0-or-later
// The edges of the text on a surface: used only inside the platform layer.
#pragma once

#include <QImage>
#include <QRect>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// A pixel that a text's glyphs cover in part, from the top-left of the text's area.
struct TEdgePixel {
    std::uint16_t X;
    std::uint16_t Y;
    // 1 to 254 of 255.
    std::uint8_t Coverage;
};

// The edge pixels of a text, row by row from the top, shared by every place it is written.
using TEdgePixels = std::shared_ptr<const std::vector<TEdgePixel>>;

// What a surface keeps of the text written on it: for each pixel that a text's edge covers
// in part, how much of it the ink covers, in what colour, and what paper lay beneath. Such a
// pixel is a blend of ink and paper; where one of the two is a transparent picture's
// transparent colour, only the other's share may show over the window, with what lies
// below showing through the rest.
class TTextEdges {
public:
    // Edges of a surface of this size.
    explicit TTextEdges(QSize size);

    // Keeps the edges of ink written in the area over paper of one colour, or over the
    // pixels of `under`, an image of the area's size. Edges outside the surface are left out.
    void Keep(const QRect& area, QRgb ink, const TEdgePixels& edges, QRgb paper);
    void Keep(const QRect& area, QRgb ink, const TEdgePixels& edges, const QImage& under);
    // Forgets the pixels of the area: a drawing has replaced them.
    void Forget(const QRect& area);
    // Forgets the pixels of the area for which `replaced(x, y)` holds.
    void Forget(const QRect& area, const std::function<bool(int x, int y)>& replaced);

    // Lets the key colour show through in the edge pixels of `strip`, which holds the
    // surface's area from its top-left, premultiplied and keyed for painting over the
    // window: an edge pixel whose ink or paper is the key keeps only the other's share.
    void ShowThrough(QImage& strip, const QRect& area, QRgb key) const;

private:
    struct Run {
        // Where the text was written; its edges count from the top-left.
        QRect Area;
        QRgb Ink;
        // The paper's colour, unless the paper's pixels are kept in Under.
        QRgb Paper;
        QImage Under;
        TEdgePixels Edges;
    };
    void Keep(Run run);

    const QRect bounds;
    std::vector<Run> runs;
};
