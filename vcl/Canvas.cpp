#include "vcl/Canvas.h"

#include "vcl/Bitmap.h"
#include "vcl/QtBridge.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

TCanvas::TCanvas(int width, int height)
    : image(std::make_unique<QImage>(width, height, QImage::Format_RGB32)) {
    image->fill(Qt::white);
}

TCanvas::~TCanvas() = default;

void TCanvas::Changed() {
    if (OnChange) OnChange();
}

const QFont& TCanvas::CurrentFont() {
    if (!cachedFont || !(cachedFor == Font)) {
        // Crisp glyphs: transparent pictures key on one exact colour, and blended edges
        // would leave a pale fringe around the text.
        cachedFont = std::make_unique<QFont>(ToQFont(Font, QFont::NoAntialias));
        cachedFor = Font;
    }
    return *cachedFont;
}

void TCanvas::Rectangle(int left, int top, int right, int bottom) {
    if (right <= left || bottom <= top) return;
    QPainter painter(image.get());
    painter.fillRect(QRect(left, top, right - left, bottom - top), ToQColor(Brush.Color));
    painter.setPen(ToQColor(Pen.Color));
    // A one-pixel pen covers width + 1 pixels, so this outlines left..right - 1.
    painter.drawRect(QRect(left, top, right - left - 1, bottom - top - 1));
    painter.end();
    Changed();
}

void TCanvas::FillRect(const TRect& rect) {
    QPainter(image.get())
        .fillRect(QRect(rect.Left, rect.Top, rect.Right - rect.Left, rect.Bottom - rect.Top),
                  ToQColor(Brush.Color));
    Changed();
}

void TCanvas::TextOut(int x, int y, const std::string& text) {
    const QFont& font = CurrentFont();
    const QFontMetrics metrics(font);
    const QString qtext = ToQString(text);
    QPainter painter(image.get());
    painter.fillRect(QRect(x, y, metrics.horizontalAdvance(qtext), metrics.height()),
                     ToQColor(Brush.Color));
    painter.setFont(font);
    painter.setPen(ToQColor(Font.Color));
    painter.drawText(x, y + metrics.ascent(), qtext);
    painter.end();
    Changed();
}

void TCanvas::Draw(int x, int y, const TBitmap& bitmap) {
    const QImage& source = bitmap.Image();
    if (!bitmap.Transparent) {
        QPainter(image.get()).drawImage(x, y, source);
    } else {
        const QRgb key = ToQColor(bitmap.TransparentColor).rgb();
        const QRect target = QRect(x, y, source.width(), source.height()) & image->rect();
        for (int ty = target.top(); ty <= target.bottom(); ++ty) {
            const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(ty - y));
            auto* to = reinterpret_cast<QRgb*>(image->scanLine(ty));
            for (int tx = target.left(); tx <= target.right(); ++tx)
                if (from[tx - x] != key) to[tx] = from[tx - x];
        }
    }
    Changed();
}

TColor TCanvas::Pixel(int x, int y) const {
    return FromQColor(QColor(image->pixel(x, y)));
}
