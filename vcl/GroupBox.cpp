// SPDX-License-Identifier: GPL-3.0-or-later
#include "vcl/GroupBox.h"

#include "vcl/internal/QtBridge.h"

#include <QFormLayout>
#include <QGroupBox>

// Wraps a Qt group box as a control whose caption is the box's title; the form layout made here
// belongs to the box and is deleted with it.
TGroupBox::TGroupBox(std::string name, QWidget* parent, const std::string& caption)
    : TControl(std::move(name), new QGroupBox(ToQString(caption), parent)) {
    // The rows a dialog puts into it (vcl/ControlDialog.h).
    new QFormLayout(Widget());
}

std::string TGroupBox::Caption() const {
    // The constructor always makes a QGroupBox, so this cast holds.
    return FromQString(static_cast<QGroupBox*>(Widget())->title());
}

void TGroupBox::SetCaption(const std::string& caption) {
    static_cast<QGroupBox*>(Widget())->setTitle(ToQString(caption));
}
