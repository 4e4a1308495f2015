#include "vcl/Control.h"

#include "vcl/QtBridge.h"

#include <QWidget>

TControl::TControl(std::string name, QWidget* widget) : Name(std::move(name)), widget(widget) {}

// The widget belongs to its window, which deletes it with the other children.
TControl::~TControl() = default;

bool TControl::Visible() const {
    return !widget->isHidden();
}

void TControl::SetVisible(bool visible) {
    widget->setVisible(visible);
}

bool TControl::Enabled() const {
    return widget->isEnabled();
}

void TControl::SetEnabled(bool enabled) {
    widget->setEnabled(enabled);
}

int TControl::Left() const {
    return widget->x();
}

int TControl::Top() const {
    return widget->y();
}

int TControl::Width() const {
    return widget->width();
}

int TControl::Height() const {
    return widget->height();
}

void TControl::SetFont(const TFont& newFont) {
    font = newFont;
    widget->setFont(ToQFont(font));
    QPalette palette = widget->palette();
    palette.setColor(QPalette::ButtonText, ToQColor(font.Color));
    palette.setColor(QPalette::WindowText, ToQColor(font.Color));
    palette.setColor(QPalette::Text, ToQColor(font.Color));
    widget->setPalette(palette);
}
