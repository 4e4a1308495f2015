// SPDX-License-Identifier: GPL-3.0-or-later
#include "vcl/Control.h"

#include "vcl/internal/QtBridge.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

TControl::TControl(std::string name, QWidget* widget) : Name(std::move(name)), widget(widget) {}

// The widget belongs to its window, which deletes it with the other children.
TControl::~TControl() = default;

bool TControl::Visible() const {
    return !widget->isHidden();
}

namespace {

// Hiding or disabling the focused control leaves the focus with its window, as the desktop
// does, rather than moving it on to the next control, where Enter would press it.
template <class Change> void KeepFocusInWindow(QWidget* widget, Change change) {
    const bool hadFocus = widget->hasFocus();
    change();
    if (QWidget* next = QApplication::focusWidget(); hadFocus && next && next != widget)
        next->clearFocus();
}

} // namespace

void TControl::SetVisible(bool visible) {
    KeepFocusInWindow(widget, [&] { widget->setVisible(visible); });
}

bool TControl::Enabled() const {
    return widget->isEnabled();
}

void TControl::SetEnabled(bool enabled) {
    KeepFocusInWindow(widget, [&] { widget->setEnabled(enabled); });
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

bool TControl::FocusWithin() const {
    const QWidget* focus = QApplication::focusWidget();
    return focus && (focus == widget || widget->isAncestorOf(focus));
}

void TControl::SetBounds(int left, int top, int width, int height) {
    widget->setGeometry(left, top, width, height);
}

void TControl::SetFont(const TFont& font) {
    widget->setFont(ToQFont(font));
    // The font's colour only while the control is available: a disabled control keeps the
    // desktop's greyed text, whatever colour its font has.
    QPalette palette = widget->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        for (QPalette::ColorRole role :
             {QPalette::ButtonText, QPalette::WindowText, QPalette::Text})
            palette.setColor(group, role, ToQColor(font.Color));
    widget->setPalette(palette);
}

void TControl::SetAccessibleName(const std::string& name) {
    widget->setAccessibleName(ToQString(name));
}

void TControl::SetAccessibleDescription(const std::string& description) {
    widget->setAccessibleDescription(ToQString(description));
}
