#include "vcl/Image.h"

#include "vcl/Application.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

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

// Paints the owner's surface; transparent pictures key on the bottom-left pixel.
class PictureWidget : public QWidget {
public:
    PictureWidget(TImage& owner, QWidget* parent) : QWidget(parent), owner(owner) {}

    void SurfaceChanged() {
        keyedValid = false;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        if (!owner.HasCanvas()) return;
        QPainter painter(this);
        painter.drawImage(0, 0, owner.Transparent ? Keyed() : owner.Canvas()->Image());
    }

    void mousePressEvent(QMouseEvent* event) override {
        if (!owner.OnMouseDown) return;
        const QPoint at = event->position().toPoint();
        const TMouseButton button = ToMouseButton(event->button());
        const TShiftState shift = ToShiftState(*event);
        Application->Dispatch([&] { owner.OnMouseDown(&owner, button, shift, at.x(), at.y()); });
    }

    void mouseDoubleClickEvent(QMouseEvent* event) override { mousePressEvent(event); }

private:
    const QImage& Keyed() {
        if (!keyedValid) {
            const QImage& surface = owner.Canvas()->Image();
            keyed = surface.convertToFormat(QImage::Format_ARGB32);
            const QRgb key = surface.pixel(0, surface.height() - 1);
            for (int y = 0; y < keyed.height(); ++y) {
                auto* line = reinterpret_cast<QRgb*>(keyed.scanLine(y));
                for (int x = 0; x < keyed.width(); ++x)
                    if (line[x] == key) line[x] = 0;
            }
            keyedValid = true;
        }
        return keyed;
    }

    TImage& owner;
    QImage keyed;
    bool keyedValid = false;
};

} // namespace

TImage::TImage(std::string name, QWidget* parent, bool transparent)
    : TControl(std::move(name), new PictureWidget(*this, parent)), Transparent(transparent) {}

TImage::~TImage() = default;

TCanvas* TImage::Canvas() {
    if (!canvas) {
        canvas = std::make_unique<TCanvas>(Width(), Height());
        auto* picture = static_cast<PictureWidget*>(Widget());
        canvas->OnChange = [picture] { picture->SurfaceChanged(); };
    }
    return canvas.get();
}
