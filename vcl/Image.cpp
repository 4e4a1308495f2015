// SPDX-License-Identifier: GPL-3.0-or-later
#include "vcl/Image.h"

#include "vcl/DevicePixels.h"
#include "vcl/Dispatcher.h"
#include "vcl/EnabledChange.h"
#include "vcl/internal/QtBridge.h"
#include "vcl/internal/TextEdges.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>
#include <QWindow>
#include <algorithm>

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

// A row of a surface with the key colour transparent, premultiplied (RGB32 pixels are opaque).
// In blocks of a fixed size, which compilers turn into vector instructions at the usual
// optimisation.
void WithoutKey(const QRgb* __restrict from, QRgb* __restrict to, int count, QRgb key) {
    constexpr int Block = 8;
    int x = 0;
    for (; x + Block <= count; x += Block)
        for (int k = 0; k < Block; ++k) to[x + k] = from[x + k] == key ? 0 : from[x + k];
    for (; x < count; ++x) to[x] = from[x] == key ? 0 : from[x];
}

// Draws part of a transparent picture's surface (RGB32, as every drawing surface is), an
// area of its device pixels: where it has the colour of its bottom-left pixel, what lies
// below shows through, also through that colour's share of the smoothed edges of text. The
// keyed pixels go through a strip of a few rows, so no keyed copy of the whole surface is
// made or kept.
void DrawKeyed(QPainter& painter, const TCanvas& canvas, const QRect& area) {
    if (area.isEmpty()) return;
    constexpr int StripRows = 16;
    const QImage& surface = canvas.DeviceImage();
    const double ratio = canvas.Ratio();
    const QRgb key = surface.pixel(0, surface.height() - 1);
    const int width = area.width();
    QImage strip(width, std::min(StripRows, area.height()), QImage::Format_ARGB32_Premultiplied);
    for (int top = area.top(); top <= area.bottom(); top += StripRows) {
        const int rows = std::min(StripRows, area.bottom() + 1 - top);
        for (int row = 0; row < rows; ++row)
            WithoutKey(reinterpret_cast<const QRgb*>(surface.constScanLine(top + row)) +
                           area.left(),
                       reinterpret_cast<QRgb*>(strip.scanLine(row)), width, key);
        canvas.Edges().ShowThrough(strip, QRect(area.left(), top, width, rows), key);
        painter.drawImage(QRectF(area.left() / ratio, top / ratio, width / ratio, rows / ratio),
                          strip, QRectF(0, 0, width, rows));
    }
}

// Paints the part of the owner's surface that needs it.
class PictureWidget : public QWidget {
public:
    PictureWidget(TImage& owner, QWidget* parent) : QWidget(parent), owner(owner) {
        if (parent) parent->installEventFilter(this);
    }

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
        if (devicePixelRatioF() != canvas.Ratio()) RedrawSoon();
        // A blank surface is all white, which a transparent picture keys away entirely.
        if (canvas.Blank()) {
            if (!owner.Transparent) QPainter(this).fillRect(event->rect(), Qt::white);
            return;
        }
        const QImage& surface = canvas.DeviceImage();
        const double ratio = canvas.Ratio();
        // The device pixels of the area, whole.
        const QRect area =
            QRectF(QRectF(event->rect()).topLeft() * ratio, QRectF(event->rect()).size() * ratio)
                .toAlignedRect() &
            surface.rect();
        QPainter painter(this);
        if (owner.Transparent)
            DrawKeyed(painter, canvas, area);
        else
            painter.drawImage(QRectF(area.left() / ratio, area.top() / ratio, area.width() / ratio,
                                     area.height() / ratio),
                              surface, QRectF(area));
    }

    void mousePressEvent(QMouseEvent* event) override {
        // The pixel the window shows under the pointer: at a fractional display scale the one
        // whose device pixels hold the pointer's, not the point Qt rounds to.
        Pressed(*event, PixelAt(*this, WindowDevicePixel(*this, *event)));
    }

    void mouseDoubleClickEvent(QMouseEvent* event) override { mousePressEvent(event); }

    // Enabled or not, a picture shows the same pixels, so it is not painted anew when that
    // changes, as other widgets are (the board's four layers change together when a game
    // ends); assistive technology is still told.
    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::EnabledChange)
            ReportEnabledChange(this);
        else
            QWidget::changeEvent(event);
    }

    // Qt gives a press to the widget under the point it rounds to, which may be the parent
    // where the picture still shows its last device pixels: the picture takes those presses,
    // where no other control lies above it.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == parentWidget() && (event->type() == QEvent::MouseButtonPress ||
                                          event->type() == QEvent::MouseButtonDblClick)) {
            const auto& press = static_cast<const QMouseEvent&>(*event);
            const QPoint at = PixelAt(*this, WindowDevicePixel(*parentWidget(), press));
            if (rect().contains(at) && isEnabled() && parentWidget()->childAt(pos() + at) == this) {
                Pressed(press, at);
                return true;
            }
        }
        return QWidget::eventFilter(watched, event);
    }

    // Once shown, the picture watches the screen its window is on: moved to a screen of
    // another density it is painted anew, where the surface is then drawn again (not every
    // platform repaints a window that changes screens).
    bool event(QEvent* event) override {
        if (event->type() == QEvent::Show && !watchingScreen)
            if (QWindow* shown = window()->windowHandle()) {
                connect(shown, &QWindow::screenChanged, this, [this] { update(); });
                watchingScreen = true;
            }
        return QWidget::event(event);
    }

private:
    void Pressed(const QMouseEvent& event, QPoint at) {
        if (!owner.OnMouseDown) return;
        const TMouseButton button = ToMouseButton(event.button());
        const TShiftState shift = ToShiftState(event);
        Dispatcher->Dispatch([&] { owner.OnMouseDown(&owner, button, shift, at.x(), at.y()); });
    }

    // The window has moved to a screen of another density since the surface was drawn:
    // it is drawn again at the new one once this paint is over (until then Qt scales it),
    // where what that may raise can be shown.
    void RedrawSoon() {
        if (redrawing) return;
        redrawing = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                redrawing = false;
                Dispatcher->Dispatch([this] { owner.Canvas()->SetRatio(devicePixelRatioF()); });
                update();
            },
            Qt::QueuedConnection);
    }

    TImage& owner;
    bool redrawing = false;
    bool watchingScreen = false;
};

} // namespace

TImage::TImage(std::string name, QWidget* parent, bool transparent)
    : TControl(std::move(name), new PictureWidget(*this, parent)), Transparent(transparent) {}

TImage::~TImage() = default;

TCanvas* TImage::Canvas() {
    if (!canvas) {
        canvas = std::make_unique<TCanvas>(Width(), Height(), Widget()->devicePixelRatioF());
        auto* picture = static_cast<PictureWidget*>(Widget());
        canvas->OnChange = [picture](const TRect& area) { picture->SurfaceChanged(area); };
    }
    return canvas.get();
}
