// SPDX-License-Identifier: GPL-3.0-or-later
#include "vcl/internal/TextCells.h"

#include <QFontMetrics>
#include <QPainter>
#include <QtMath>
#include <algorithm>
#include <array>

namespace {

// The colour of a pixel whose share `coverage` (0 none, 255 all) is ink and the rest paper.
QRgb Blend(QRgb ink, QRgb paper, int coverage) {
    const auto mix = [coverage](int a, int b) {
        // Adding 127 rounds to the nearest: ink 0 on paper 200 at coverage 100 gives 31127 / 255 =
        // 122, where 31000 / 255 would be cut to 121.
        return (a * coverage + b * (255 - coverage) + 127) / 255;
    };
    return qRgb(mix(qRed(ink), qRed(paper)), mix(qGreen(ink), qGreen(paper)),
                mix(qBlue(ink), qBlue(paper)));
}

// The text's glyphs, smoothed in shades of grey with no coloured sub-pixel edges, and the
// area they and the cell take: drawn alone with a margin of a cell height all round, in the
// logical font scaled to the ratio's device pixels.
TWrittenText Rasterise(const QFont& font, const QString& text, double ratio) {
    const QFontMetrics metrics(font);
    const QSize logical(metrics.horizontalAdvance(text), metrics.height());
    const QSize cell(qRound(logical.width() * ratio), qRound(logical.height() * ratio));
    const int margin = qCeil(logical.height() * ratio);
    // Alpha8 keeps opacity alone, so after drawing with an opaque pen each byte is the glyphs'
    // share of that pixel.
    QImage glyphs(cell.width() + 2 * margin, cell.height() + 2 * margin, QImage::Format_Alpha8);
    glyphs.fill(0);
    QPainter painter(&glyphs);
    painter.translate(margin, margin);
    painter.scale(ratio, ratio);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(0, metrics.ascent(), text);
    painter.end();
    // The bounds start as the cell and only grow, so the reach covers the cell even for a text of
    // blanks. Right and bottom are exclusive. With a margin of 20, ink in column 18 moves left to
    // 18, which is -2 in Reach once the margin is taken off.
    int left = margin, top = margin, right = margin + cell.width(), bottom = margin + cell.height();
    for (int y = 0; y < glyphs.height(); ++y) {
        const uchar* line = glyphs.constScanLine(y);
        for (int x = 0; x < glyphs.width(); ++x)
            if (line[x] != 0) {
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x + 1);
                bottom = std::max(bottom, y + 1);
            }
    }
    const QRect reach(left, top, right - left, bottom - top);
    QImage coverage = glyphs.copy(reach);
    std::vector<TInkRun> solid;
    auto edges = std::make_shared<std::vector<TEdgePixel>>();
    for (int y = 0; y < coverage.height(); ++y) {
        const uchar* line = coverage.constScanLine(y);
        // A row of 0, 90, 255, 255, 255, 40 gives one run at 2 of length 3, and edges at 1 and 5.
        // Edges are gathered row by row, the order that the search in TTextEdges::ShowThrough
        // relies on.
        for (int x = 0; x < coverage.width(); ++x) {
            if (line[x] == 255) {
                const int start = x;
                while (x + 1 < coverage.width() && line[x + 1] == 255) ++x;
                solid.push_back(
                    {std::uint16_t(start), std::uint16_t(y), std::uint16_t(x + 1 - start)});
            } else if (line[x] != 0) {
                edges->push_back({std::uint16_t(x), std::uint16_t(y), line[x]});
            }
        }
    }
    return {.Cell = logical,
            .Reach = reach.translated(-margin, -margin),
            .Coverage = std::move(coverage),
            .Solid = std::move(solid),
            .Edges = std::move(edges),
            .Written = {}};
}

} // namespace

// The top-left of Coverage lands on `at`, which is the cell's corner only if no ink hangs out
// above or to the left. The target must have 32-bit pixels, as they are written as QRgb.
void BlendInk(QImage& target, QPoint at, QRgb ink, const TWrittenText& text, QRgb paper) {
    // Most of the reach is bare, which is left alone, or wholly ink, which needs no blending.
    const QRect area = text.Coverage.rect().translated(at) & target.rect();
    auto* pixels = reinterpret_cast<QRgb*>(target.bits());
    const qsizetype stride = target.bytesPerLine() / sizeof(QRgb);
    for (const TInkRun& run : text.Solid) {
        const int y = at.y() + run.Y;
        const int left = std::max(at.x() + run.X, area.left());
        // The right edge of a QRect is inclusive, hence the - 1: with at.x() 5, a run at 2 of
        // length 3 fills columns 7 to 9.
        const int right = std::min(at.x() + run.X + run.Length - 1, area.right());
        if (y >= area.top() && y <= area.bottom() && left <= right)
            std::fill(pixels + y * stride + left, pixels + y * stride + right + 1, ink);
    }
    // The edges fall mostly on the paper, whose blends are made once.
    std::array<QRgb, 256> overPaper;
    for (int share = 0; share < 256; ++share) overPaper[share] = Blend(ink, paper, share);
    for (const TEdgePixel& edge : *text.Edges) {
        const int x = at.x() + edge.X, y = at.y() + edge.Y;
        if (x < area.left() || x > area.right() || y < area.top() || y > area.bottom()) continue;
        QRgb& to = pixels[y * stride + x];
        // A pixel that is no longer paper, such as one already inked by another text, is blended
        // with the colour it has.
        to = to == paper ? overPaper[edge.Coverage] : Blend(ink, to, edge.Coverage);
    }
}

// The result refers into the deque and stays valid until its entry is dropped, at the eighth miss
// after the one that made it. A hit does not move its entry to the front, so the oldest made goes
// first, however often it is used.
const TWrittenText& TTextCells::Find(const QFont& font, double ratio, QRgb ink, QRgb paper,
                                     const QString& text) {
    constexpr std::size_t Kept = 8;
    for (const auto& kept : recent)
        if (kept.Text == text && kept.Ratio == ratio && kept.Ink == ink && kept.Paper == paper &&
            kept.Font == font)
            return kept.Written;
    TWrittenText written = Rasterise(font, text, ratio);
    const QSize cell(qRound(written.Cell.width() * ratio), qRound(written.Cell.height() * ratio));
    // Equality means that no ink leaves the cell, so a finished image can stand for the whole
    // text. Otherwise Written stays a null image.
    if (written.Reach == QRect(QPoint(0, 0), cell)) {
        written.Written = QImage(cell, QImage::Format_RGB32);
        written.Written.fill(paper);
        BlendInk(written.Written, {0, 0}, ink, written, paper);
    }
    if (recent.size() == Kept) recent.pop_back();
    recent.push_front({font, ratio, ink, paper, text, std::move(written)});
    return recent.front().Written;
}
