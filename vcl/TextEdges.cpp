// SPDX-License-Identifier: GPL-3.0-or-later
#include "vcl/internal/TextEdges.h"

#include <algorithm>

namespace {

// An edge pixel over the window where its ink or its paper is the key colour: only the other
// shows, in its share of the pixel (premultiplied); nothing where both are the key.
QRgb WithoutKey(QRgb ink, QRgb paper, int coverage, QRgb key) {
    if (ink == key && paper == key) return 0;
    const QRgb shown = ink == key ? paper : ink;
    const uint share = ink == key ? 255 - coverage : coverage;
    return qPremultiply((shown & RGB_MASK) | (share << 24));
}

// The edges without those for which `dropped(x, y)` holds, at their places on the surface.
template <class Dropped>
std::vector<TEdgePixel> Without(const std::vector<TEdgePixel>& edges, QPoint at, Dropped dropped) {
    std::vector<TEdgePixel> left;
    left.reserve(edges.size());
    std::copy_if(edges.begin(), edges.end(), std::back_inserter(left),
                 [&](const TEdgePixel& e) { return !dropped(at.x() + e.X, at.y() + e.Y); });
    return left;
}

} // namespace

TTextEdges::TTextEdges(QSize size) : bounds(QPoint(0, 0), size) {}

void TTextEdges::Keep(const QRect& area, QRgb ink, const TEdgePixels& edges, QRgb paper) {
    Keep({area, ink, paper, {}, edges});
}

void TTextEdges::Keep(const QRect& area, QRgb ink, const TEdgePixels& edges, const QImage& under) {
    Keep({area, ink, 0, under, edges});
}

void TTextEdges::Keep(Run run) {
    if (!bounds.contains(run.Area)) {
        run.Edges = std::make_shared<const std::vector<TEdgePixel>>(Without(
            *run.Edges, run.Area.topLeft(), [&](int x, int y) { return !bounds.contains(x, y); }));
    }
    if (!run.Edges->empty()) runs.push_back(std::move(run));
}

void TTextEdges::Forget(const QRect& area) {
    Forget(area, nullptr);
}

void TTextEdges::Forget(const QRect& area, const std::function<bool(int x, int y)>& replaced) {
    std::erase_if(runs, [&](Run& run) {
        if (!run.Area.intersects(area)) return false;
        if (!replaced && area.contains(run.Area)) return true;
        run.Edges = std::make_shared<const std::vector<TEdgePixel>>(
            Without(*run.Edges, run.Area.topLeft(), [&](int x, int y) {
                return area.contains(x, y) && (!replaced || replaced(x, y));
            }));
        return run.Edges->empty();
    });
}

void TTextEdges::ShowThrough(QImage& strip, const QRect& area, QRgb key) const {
    auto* shown = reinterpret_cast<QRgb*>(strip.bits());
    const qsizetype stride = strip.bytesPerLine() / sizeof(QRgb);
    for (const Run& run : runs) {
        // Ink and paper of colours other than the key show as the surface has them.
        if (!run.Area.intersects(area) ||
            (run.Under.isNull() && run.Ink != key && run.Paper != key))
            continue;
        const QPoint at = run.Area.topLeft();
        const auto* under = reinterpret_cast<const QRgb*>(run.Under.constBits());
        const qsizetype underStride = run.Under.bytesPerLine() / sizeof(QRgb);
        const std::vector<TEdgePixel>& edges = *run.Edges;
        // The edges run row by row: start at the area's first row.
        auto edge = std::partition_point(edges.begin(), edges.end(), [&](const TEdgePixel& e) {
            return at.y() + e.Y < area.top();
        });
        for (; edge != edges.end() && at.y() + edge->Y <= area.bottom(); ++edge) {
            const int x = at.x() + edge->X, y = at.y() + edge->Y;
            if (x < area.left() || x > area.right()) continue;
            const QRgb paper = under ? under[edge->Y * underStride + edge->X] : run.Paper;
            if (run.Ink == key || paper == key)
                shown[(y - area.top()) * stride + x - area.left()] =
                    WithoutKey(run.Ink, paper, edge->Coverage, key);
        }
    }
}
