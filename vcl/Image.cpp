#include "vcl/Image.h"

#include "vcl/Application.h"
#include "vcl/TextEdges.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace {

TMouseButton ToMouseButton(Qt::MouseButton button) {
    switch (button) {
    case Qt::RightButton:
        return TMouseButton::mbRight;
    case Qt::MiddleButton:
        return TMouseButton::mbMiddle;
    default:
        return TMouseButton::mbLeft;
    }
}

TShiftState ToShiftState(const QMouseEvent& event) {
    const Qt::KeyboardModifiers keys = event.modifiers();
    return {keys.testFlag(Qt::ShiftModifier), keys.testFlag(Qt::AltModifier),
            keys.testFlag(Qt::ControlModifier), event.type() == QEvent::MouseButtonDblClick};
}

// Draws part of a transparent picture's surface (RGB32, as every drawing surface is): where
// it has the colour of its bottom-left pixel, what lies below shows through, also through
// that colour's share of the smoothed edges of text. The keyed pixels go through a strip of
// a few rows, so no keyed copy of the whole surface is made or kept.
void DrawKeyed(QPainter& painter, const TCanvas& canvas, const QRect& area) {
    if (area.isEmpty()) return;
    constexpr int StripRows = 16;
    const QImage& surface = canvas.Image();
    const QRgb key = surface.pixel(0, surface.height() - 1);
    const int width = area.width();
    QImage strip(width, std::min(StripRows, area.height()), QImage::Format_ARGB32_Premultiplied);
    for (int top = area.top(); top <= area.bottom(); top += StripRows) {
        const int rows = std::min(StripRows, area.bottom() + 1 - top);
        for (int row = 0; row < rows; ++row) {
            const QRgb* from =
                reinterpret_cast<const QRgb*>(surface.constScanLine(top + row)) + area.left();
            auto* to = reinterpret_cast<QRgb*>(strip.scanLine(row));
            for (int x = 0; x < width; ++x) to[x] = from[x] == key ? 0 : from[x];
        }
        canvas.Edges().ShowThrough(strip, QRect(area.left(), top, width, rows), key);
        painter.drawImage(QPoint(area.left(), top), strip, QRect(0, 0, width, rows));
    }
}

// Paints the part of the owner's surface that needs it.
class PictureWidget : public QWidget {
public:
    PictureWidget(TImage& owner, QWidget* parent) : QWidget(parent), owner(owner) {}

    void SurfaceChanged(const TRect& area) {
        // A new bottom-left colour changes what is transparent everywhere.
        const bool newKey = owner.Transparent && area.Left <= 0 && area.Bottom >= height();
        if (newKey)
            update();
        else
            update(QRect(area.Left, area.Top, area.Right - area.Left, area.Bottom - area.Top));
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        if (!owner.HasCanvas()) return;
        const TCanvas& canvas = *owner.Canvas();
        // A blank surface is all white, which a transparent picture keys away entirely.
        if (canvas.Blank()) {
            if (!owner.Transparent) QPainter(this).fillRect(event->rect(), Qt::white);
            return;
        }
        const QImage& surface = canvas.Image();
        const QRect area = event->rect() & surface.rect();
        QPainter painter(this);
        if (owner.Transparent)
            DrawKeyed(painter, canvas, area);
        else
            painter.drawImage(area.topLeft(), surface, area);
    }

    void mousePressEvent(QMouseEvent* event) override {
        if (!owner.OnMouseDown) return;
        // The pixel under the pointer: a point between pixels belongs to the one it lies in,
        // as the cells do (a cell is X div 40), also under a fractional display scale.
        const QPoint at(static_cast<int>(std::floor(event->position().x())),
                        static_cast<int>(std::floor(event->position().y())));
        const TMouseButton button = ToMouseButton(event->button());
        const TShiftState shift = ToShiftState(*event);
        Application->Dispatch([&] { owner.OnMouseDown(&owner, button, shift, at.x(), at.y()); });
    }

    void mouseDoubleClickEvent(QMouseEvent* event) override { mousePressEvent(event); }

private:
    TImage& owner;
};

} // namespace

TImage::TImage(std::string name, QWidget* parent, bool transparent)
    : TControl(std::move(name), new PictureWidget(*this, parent)), Transparent(transparent) {}

TImage::~TImage() = default;

TCanvas* TImage::Canvas() {
    if (!canvas) {
        canvas = std::make_unique<TCanvas>(Width(), Height());
        auto* picture = static_cast<PictureWidget*>(Widget());
        canvas->OnChange = [picture](const TRect& area) { picture->SurfaceChanged(area); };
    }
    return canvas.get();
}
