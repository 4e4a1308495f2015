// SPDX-License-Identifier: GPL-3.0-or-later
#include "vcl/Canvas.h"

#include "vcl/Bitmap.h"
#include "vcl/internal/Drawing.h"
#include "vcl/internal/QtBridge.h"
#include "vcl/internal/Surface.h"
#include "vcl/internal/TextCells.h"

#include <QFontMetrics>
#include <QImage>
#include <QPolygon>
#include <algorithm>

// Records drawing calls as operations and turns them into pixels when an image is asked for. Each
// drawing method captures the current colours, font or pen in an operation, adds it to the drawing
// and reports the touched area through Changed. Reads of the surface go through Drawn, which first
// flushes what is pending. The kept operations can be drawn again, which is how a new ratio or the
// picture at ratio 1 is made without scaling pixels.
TCanvas::TCanvas(int width, int height, double ratio)
    : width(width), height(height), texts(std::make_unique<TTextCells>()),
      drawing(std::make_unique<TDrawing>()),
      surface(std::make_unique<TSurface>(QSize(width, height), ratio, *texts)) {}

TCanvas::~TCanvas() = default;

TSurface& TCanvas::Drawn() const {
    drawing->Flush(*surface);
    return *surface;
}

// At any ratio but 1 a second surface is drawn from the kept operations and reused until Changed
// or SetRatio drops it, so the returned reference must not be held across further drawing.
const QImage& TCanvas::Image() const {
    if (surface->Ratio() == 1) return Drawn().Pixels();
    if (!logical) {
        logical = std::make_unique<TSurface>(QSize(width, height), 1, *texts);
        drawing->DrawOn(*logical);
    }
    return logical->Pixels();
}

const QImage& TCanvas::DeviceImage() const {
    return Drawn().Pixels();
}

const TTextEdges& TCanvas::Edges() const {
    return Drawn().Edges();
}

double TCanvas::Ratio() const {
    return surface->Ratio();
}

// OnChange is not called here, and references obtained earlier from DeviceImage or Edges end with
// the old surface.
void TCanvas::SetRatio(double ratio) {
    if (ratio == surface->Ratio()) return;
    // Everything kept is drawn on the new surface: none of it is left to draw.
    drawing->Flush(*surface);
    auto redrawn = std::make_unique<TSurface>(QSize(width, height), ratio, *texts);
    drawing->DrawOn(*redrawn);
    surface = std::move(redrawn);
    logical.reset();
}

void TCanvas::Changed(const TRect& area) {
    logical.reset();
    if (OnChange) OnChange(area);
}

// Font is compared with the copy kept when the QFont was built, so a change takes effect at the
// next text call. TextOut and TextWidth both use this font, which keeps measured and drawn text in
// step.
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

// Right and bottom lie just outside: 10, 10, 30, 20 covers 20 by 10 pixels, columns 10 to 29.
void TCanvas::Rectangle(int left, int top, int right, int bottom) {
    if (right <= left || bottom <= top) return;
    drawing->Add(TRectangleOperation{QRect(left, top, right - left, bottom - top),
                                     ToQColor(Brush.Color).rgb(), ToQColor(Pen.Color).rgb()},
                 *surface);
    Changed({left, top, right, bottom});
}

void TCanvas::FillRect(const TRect& rect) {
    drawing->Add(
        TFillOperation{QRect(rect.Left, rect.Top, rect.Right - rect.Left, rect.Bottom - rect.Top),
                       ToQColor(Brush.Color).rgb()},
        *surface);
    Changed(rect);
}

void TCanvas::TextOut(int x, int y, const std::string& text) {
    const QRect touched =
        drawing->Add(TTextOperation{QPoint(x, y), CurrentFont(), ToQColor(Font.Color).rgb(),
                                    ToQColor(Brush.Color).rgb(), ToQString(text)},
                     *surface);
    // QRect's right and bottom are the last pixels inside, TRect's lie one past them: a left of 10
    // and a width of 20 give 29, reported as 30.
    Changed({touched.left(), touched.top(), touched.right() + 1, touched.bottom() + 1});
}

int TCanvas::TextWidth(const std::string& text) {
    return QFontMetrics(CurrentFont()).horizontalAdvance(ToQString(text));
}

// The operation gets the bitmap's shared picture. Loading or resizing the bitmap later gives it a
// new picture and leaves this drawing as it was.
void TCanvas::Draw(int x, int y, const TBitmap& bitmap) {
    std::optional<QRgb> key;
    if (bitmap.Transparent) key = ToQColor(bitmap.TransparentColor).rgb();
    drawing->Add(TPictureOperation{QPoint(x, y), bitmap.Picture(), key}, *surface);
    Changed({x, y, x + bitmap.Width(), y + bitmap.Height()});
}

// Coordinates are logical pixels and must lie inside the canvas once something is drawn; a blank
// canvas answers white without looking.
TColor TCanvas::Pixel(int x, int y) const {
    if (Drawn().Blank()) return clWhite;
    return FromQColor(QColor(Image().pixel(x, y)));
}

bool TCanvas::Blank() const {
    return Drawn().Blank();
}

namespace {

QPen ToQPen(const TPen& pen) {
    return QPen(ToQColor(pen.Color), pen.Width);
}

} // namespace

void TCanvas::DrawShape(int kind, std::span<const TPoint> corners) {
    QPolygon points;
    for (const TPoint& p : corners) points << QPoint(p.X, p.Y);
    const QRect touched = drawing->Add(TShapeOperation{TShapeOperation::TKind(kind), points,
                                                       ToQColor(Brush.Color).rgb(), ToQPen(Pen)},
                                       *surface);
    // A shape may reach past the canvas, so the reported area is clipped: columns -5 to 39 are
    // reported as 0 to 40.
    Changed({std::max(0, touched.left()), std::max(0, touched.top()),
             std::min(width, touched.right() + 1), std::min(height, touched.bottom() + 1)});
}

void TCanvas::Polygon(std::span<const TPoint> points) {
    if (!points.empty()) DrawShape(TShapeOperation::Polygon, points);
}

void TCanvas::Ellipse(int left, int top, int right, int bottom) {
    const TPoint corners[] = {{left, top}, {right, bottom}};
    DrawShape(TShapeOperation::Ellipse, corners);
}

void TCanvas::MoveTo(int x, int y) {
    penPosition = {x, y};
}

// The end becomes the next start, so successive calls draw a joined line.
void TCanvas::LineTo(int x, int y) {
    const TPoint ends[] = {penPosition, {x, y}};
    DrawShape(TShapeOperation::Line, ends);
    penPosition = {x, y};
}
