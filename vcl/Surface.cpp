// SPDX-License-Identifier: GPL-3.0-or-later
#include "vcl/internal/Surface.h"

#include "vcl/DevicePixels.h"
#include "vcl/internal/Picture.h"
#include "vcl/internal/TextCells.h"

#include <QPainter>
#include <cmath>

namespace {

// Copies the pixels of a row that are not the key colour. In blocks of a fixed size, which
// compilers turn into vector instructions at the usual optimisation.
void CopyUnkeyed(const QRgb* __restrict from, QRgb* __restrict to, int count, QRgb key) {
    // Every pixel is written, with the source's value or its own old one, so the inner loop needs
    // no branch.
    constexpr int Block = 8;
    int x = 0;
    for (; x + Block <= count; x += Block)
        for (int k = 0; k < Block; ++k) to[x + k] = from[x + k] != key ? from[x + k] : to[x + k];
    // The rest after the last whole block: of 19 pixels, 16 go in blocks and 3 here.
    for (; x < count; ++x) to[x] = from[x] != key ? from[x] : to[x];
}

} // namespace

// ToDevice reads ratio, and edges is built from deviceSize, so the class must declare ratio,
// deviceSize and edges in that order.
TSurface::TSurface(QSize size, double ratio, TTextCells& texts)
    : size(size), ratio(ratio), deviceSize(ToDevice(QRect(QPoint(0, 0), size)).size()),
      texts(texts), edges(deviceSize) {}

const QImage& TSurface::Pixels() const {
    // Made on first use: a surface that is never drawn on costs no memory.
    if (pixels.isNull()) {
        pixels = QImage(deviceSize, QImage::Format_RGB32);
        pixels.fill(Qt::white);
    }
    return pixels;
}

QImage& TSurface::Writable() {
    // Called for its effect: it makes the white pixels if there are none yet.
    Pixels();
    return pixels;
}

// Converts edges, not sizes, so areas that touch in logical pixels also touch in device pixels.
// The -1 is there because QRect's corner points are inclusive.
QRect TSurface::ToDevice(const QRect& area) const {
    if (ratio == 1) return area;
    const auto device = [this](int logical) { return DeviceEdge(logical, ratio); };
    return QRect(
        QPoint(device(area.left()), device(area.top())),
        QPoint(device(area.left() + area.width()) - 1, device(area.top() + area.height()) - 1));
}

// Rounds outwards, so the result covers the whole device area. At ratio 1.5, device left 1 and
// width 3 give floor(0.67) = 0 and ceil(2.67) = 3, a logical width of 3.
QRect TSurface::ToLogical(const QRect& device) const {
    if (ratio == 1) return device;
    const int left = static_cast<int>(std::floor(device.left() / ratio));
    const int top = static_cast<int>(std::floor(device.top() / ratio));
    const int right = static_cast<int>(std::ceil((device.left() + device.width()) / ratio));
    const int bottom = static_cast<int>(std::ceil((device.top() + device.height()) / ratio));
    return QRect(left, top, right - left, bottom - top);
}

void TSurface::Fill(const QRect& area, QRgb colour) {
    const QRect device = ToDevice(area);
    QPainter(&Writable()).fillRect(device, QColor(colour));
    edges.Forget(device);
}

void TSurface::Rectangle(const QRect& area, QRgb brush, QRgb pen) {
    // The border is what the inner area leaves uncovered, one logical pixel on each side. An area
    // at most two pixels wide or high has no inside and is filled with the pen alone.
    const QRect outer = ToDevice(area), inner = ToDevice(area.adjusted(1, 1, -1, -1));
    QPainter painter(&Writable());
    painter.fillRect(outer, QColor(pen));
    if (!inner.isEmpty()) painter.fillRect(inner, QColor(brush));
    painter.end();
    edges.Forget(outer);
}

bool TSurface::Fits(const TWrittenText& written, const QRect& box) {
    return !written.Written.isNull() && written.Written.size() == box.size();
}

// Returns the logical area the text may touch and sets cell to its cell alone. Above ratio 1 the
// reach of the same text at ratio 1 is joined in; at 1 atOne is null and adds nothing.
QRect TSurface::TextArea(QPoint at, const QFont& font, QRgb ink, QRgb paper, const QString& text,
                         QRect& cell) const {
    // Found first: finding another text may let the one found go.
    const QRect atOne =
        ratio == 1 ? QRect() : texts.Find(font, 1, ink, paper, text).Reach.translated(at);
    const TWrittenText& written = texts.Find(font, ratio, ink, paper, text);
    cell = QRect(at, written.Cell);
    const QRect box = ToDevice(cell);
    if (Fits(written, box)) return cell | atOne;
    return ToLogical(written.Reach.translated(box.topLeft()) | box) | atOne;
}

void TSurface::Text(QPoint at, const QFont& font, QRgb ink, QRgb paper, const QString& text) {
    const TWrittenText& written = texts.Find(font, ratio, ink, paper, text);
    const QRect box = ToDevice(QRect(at, written.Cell));
    QImage& surface = Writable();
    if (Fits(written, box)) {
        QPainter(&surface).drawImage(box.topLeft(), written.Written);
        edges.Forget(box);
        // Kept after Forget, which covers the same box and would otherwise drop the new edges.
        edges.Keep(box, ink, written.Edges, paper);
        return;
    }
    // The glyphs reach outside the cell, where they blend into what the surface holds; or
    // the cell rounds to other device pixels here than where the text was made.
    const QRect reach = written.Reach.translated(box.topLeft());
    // The paper goes down first, so that under holds it inside the cell and the old pixels around
    // it. The copy must precede BlendInk, or it would already contain the ink.
    QPainter(&surface).fillRect(box, QColor(paper));
    const QImage under = surface.copy(reach);
    BlendInk(surface, reach.topLeft(), ink, written, paper);
    const QImage& coverage = written.Coverage;
    // The cell is forgotten whole, but outside it only the pixels with ink coverage are, as the
    // others still show what was there.
    edges.Forget(reach | box, [&](int px, int py) {
        return box.contains(px, py) ||
               (reach.contains(px, py) &&
                coverage.constScanLine(py - reach.top())[px - reach.left()] != 0);
    });
    edges.Keep(reach, ink, written.Edges, under);
}

// The image from At is not used here, but the call reads and scales the picture ahead of Picture,
// so a denser file that cannot be read raises here already.
QRect TSurface::PictureArea(QPoint at, TPicture& picture, std::optional<QRgb> key) const {
    const QRect area(at, picture.Image().size());
    picture.At(ratio, ToDevice(area).size(), key);
    return area;
}

void TSurface::Picture(QPoint at, TPicture& picture, std::optional<QRgb> key) {
    const QRect area = ToDevice(QRect(at, picture.Image().size()));
    const QImage& source = picture.At(ratio, area.size(), key);
    const int x = area.left(), y = area.top();
    if (!key && area == QRect(QPoint(0, 0), deviceSize) &&
        source.format() == QImage::Format_RGB32) {
        // The surface becomes the picture: both share the pixels until either is drawn on.
        pixels = source;
        edges.Forget(area);
    } else if (!key) {
        QPainter(&Writable()).drawImage(x, y, source);
        edges.Forget(area);
    } else {
        QImage& surface = Writable();
        // Scan lines are addressed directly, so the area is clipped by hand. With x at -3,
        // target.left() - x starts each row at source column 3.
        const QRect target = area & surface.rect();
        for (int ty = target.top(); ty <= target.bottom(); ++ty)
            CopyUnkeyed(reinterpret_cast<const QRgb*>(source.constScanLine(ty - y)) +
                            (target.left() - x),
                        reinterpret_cast<QRgb*>(surface.scanLine(ty)) + target.left(),
                        target.width(), *key);
        edges.Forget(target, [&](int px, int py) { return source.pixel(px - x, py - y) != *key; });
    }
}

// Above ratio 1 the painter is scaled, so draw works in logical pixels: at ratio 2, its point (10,
// 10) lands on device point (20, 20).
void TSurface::Shapes(const std::function<void(QPainter& painter)>& draw) {
    QPainter painter(&Writable());
    if (ratio != 1) painter.scale(ratio, ratio);
    draw(painter);
}
