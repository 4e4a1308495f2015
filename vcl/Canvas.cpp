#include "vcl/Canvas.h"

#include "vcl/Bitmap.h"
#include "vcl/QtBridge.h"
#include "vcl/TextCells.h"
#include "vcl/TextEdges.h"

#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <algorithm>

TCanvas::TCanvas(int width, int height)
    : width(width), height(height), image(std::make_unique<QImage>()),
      texts(std::make_unique<TTextCells>()),
      edges(std::make_unique<TTextEdges>(QSize(width, height))) {}

QImage& TCanvas::Surface() const {
    // Made on first use: a surface that is never drawn on costs no memory.
    if (image->isNull()) {
        *image = QImage(width, height, QImage::Format_RGB32);
        image->fill(Qt::white);
    }
    return *image;
}

const QImage& TCanvas::Image() const {
    return Surface();
}

TCanvas::~TCanvas() = default;

void TCanvas::Changed(const TRect& area) {
    if (OnChange) OnChange(area);
}

const QFont& TCanvas::CurrentFont() {
    if (!cachedFont || !(cachedFor == Font)) {
        // Smooth glyphs in shades of grey: coloured sub-pixel edges would show as fringes
        // on the blue window and in the pictures.
        cachedFont = std::make_unique<QFont>(ToQFont(
            Font, QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias)));
        cachedFor = Font;
    }
    return *cachedFont;
}

void TCanvas::Rectangle(int left, int top, int right, int bottom) {
    if (right <= left || bottom <= top) return;
    const QRect area(left, top, right - left, bottom - top);
    QPainter painter(&Surface());
    painter.fillRect(area, ToQColor(Brush.Color));
    painter.setPen(ToQColor(Pen.Color));
    // A one-pixel pen covers width + 1 pixels, so this outlines left..right - 1.
    painter.drawRect(area.adjusted(0, 0, -1, -1));
    painter.end();
    edges->Forget(area);
    Changed({left, top, right, bottom});
}

void TCanvas::FillRect(const TRect& rect) {
    const QRect area(rect.Left, rect.Top, rect.Right - rect.Left, rect.Bottom - rect.Top);
    QPainter(&Surface()).fillRect(area, ToQColor(Brush.Color));
    edges->Forget(area);
    Changed(rect);
}

void TCanvas::TextOut(int x, int y, const std::string& text) {
    const QRgb ink = ToQColor(Font.Color).rgb(), paper = ToQColor(Brush.Color).rgb();
    const TWrittenText& written = texts->Find(CurrentFont(), ink, paper, ToQString(text));
    QImage& surface = Surface();
    const QRect cell = written.Cell.translated(x, y);
    const QRect reach = written.Reach.translated(x, y);
    if (written.Reach == written.Cell) {
        QPainter(&surface).drawImage(cell.topLeft(), written.Written);
        edges->Forget(cell);
        edges->Keep(cell, ink, written.Edges, paper);
    } else {
        // The glyphs reach outside the cell, where they blend into what the surface holds.
        QPainter(&surface).fillRect(cell, QColor(paper));
        const QImage under = surface.copy(reach);
        BlendInk(surface, reach.topLeft(), ink, written.Coverage);
        const QImage& coverage = written.Coverage;
        edges->Forget(reach, [&](int px, int py) {
            return cell.contains(px, py) ||
                   coverage.constScanLine(py - reach.top())[px - reach.left()] != 0;
        });
        edges->Keep(reach, ink, written.Edges, under);
    }
    Changed({reach.left(), reach.top(), reach.right() + 1, reach.bottom() + 1});
}

void TCanvas::Draw(int x, int y, const TBitmap& bitmap) {
    const QImage& source = bitmap.Image();
    const QRect area(x, y, source.width(), source.height());
    const bool coversAll = x == 0 && y == 0 && source.size() == QSize(width, height) &&
                           source.format() == QImage::Format_RGB32;
    if (!bitmap.Transparent && coversAll) {
        // The surface becomes the picture: both share the pixels until either is drawn on.
        *image = source;
        edges->Forget(area);
    } else if (!bitmap.Transparent) {
        QPainter(&Surface()).drawImage(x, y, source);
        edges->Forget(area);
    } else {
        const QRgb key = ToQColor(bitmap.TransparentColor).rgb();
        QImage& surface = Surface();
        const QRect target = area & surface.rect();
        for (int ty = target.top(); ty <= target.bottom(); ++ty) {
            const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(ty - y));
            auto* to = reinterpret_cast<QRgb*>(surface.scanLine(ty));
            for (int tx = target.left(); tx <= target.right(); ++tx)
                if (from[tx - x] != key) to[tx] = from[tx - x];
        }
        edges->Forget(target, [&](int px, int py) { return source.pixel(px - x, py - y) != key; });
    }
    Changed({x, y, x + source.width(), y + source.height()});
}

TColor TCanvas::Pixel(int x, int y) const {
    return image->isNull() ? clWhite : FromQColor(QColor(image->pixel(x, y)));
}

bool TCanvas::Blank() const {
    return image->isNull();
}

namespace {

QPen ToQPen(const TPen& pen) {
    return QPen(ToQColor(pen.Color), pen.Width);
}

} // namespace

void TCanvas::ChangedAround(std::span<const TPoint> corners) {
    if (corners.empty()) return;
    TRect area{corners[0].X, corners[0].Y, corners[0].X, corners[0].Y};
    for (const TPoint& p : corners) {
        area.Left = std::min(area.Left, p.X);
        area.Top = std::min(area.Top, p.Y);
        area.Right = std::max(area.Right, p.X);
        area.Bottom = std::max(area.Bottom, p.Y);
    }
    const int margin = Pen.Width / 2 + 1;
    Changed({std::max(0, area.Left - margin), std::max(0, area.Top - margin),
             std::min(width, area.Right + margin + 1), std::min(height, area.Bottom + margin + 1)});
}

void TCanvas::Polygon(std::span<const TPoint> points) {
    QPolygon polygon;
    for (const TPoint& p : points) polygon << QPoint(p.X, p.Y);
    QPainter painter(&Surface());
    painter.setPen(ToQPen(Pen));
    painter.setBrush(ToQColor(Brush.Color));
    painter.drawPolygon(polygon);
    painter.end();
    ChangedAround(points);
}

void TCanvas::Ellipse(int left, int top, int right, int bottom) {
    QPainter painter(&Surface());
    painter.setPen(ToQPen(Pen));
    painter.setBrush(ToQColor(Brush.Color));
    painter.drawEllipse(QRect(left, top, right - left - 1, bottom - top - 1));
    painter.end();
    const TPoint corners[] = {{left, top}, {right, bottom}};
    ChangedAround(corners);
}

void TCanvas::MoveTo(int x, int y) {
    penPosition = {x, y};
}

void TCanvas::LineTo(int x, int y) {
    QPainter painter(&Surface());
    painter.setPen(ToQPen(Pen));
    painter.drawLine(penPosition.X, penPosition.Y, x, y);
    painter.end();
    const TPoint ends[] = {penPosition, {x, y}};
    ChangedAround(ends);
    penPosition = {x, y};
}
