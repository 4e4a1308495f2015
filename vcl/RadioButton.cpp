// SPDX-License-Identifier: GPL-3.0-or-later
#include "vcl/RadioButton.h"

#include "vcl/Dispatcher.h"
#include "vcl/internal/QtBridge.h"

#include <QRadioButton>

// Wraps a QRadioButton, which itself holds the caption and the checked state, so neither is stored
// twice. Becoming checked, by a click or by Select, reaches OnClick through the dispatcher.
TRadioButton::TRadioButton(std::string name, QWidget* parent, const std::string& caption,
                           bool checked)
    : TControl(std::move(name), new QRadioButton(ToQString(caption), parent)) {
    auto* radio = static_cast<QRadioButton*>(Widget());
    radio->setChecked(checked);
    // Connected after setChecked, so the initial state does not run OnClick. A button losing the
    // selection toggles too, with false, and is passed over.
    QObject::connect(radio, &QRadioButton::toggled, [this](bool nowChecked) {
        if (nowChecked && OnClick) Dispatcher->Dispatch([this] { OnClick(this); });
    });
}

std::string TRadioButton::Caption() const {
    return FromQString(static_cast<QRadioButton*>(Widget())->text());
}

void TRadioButton::SetCaption(const std::string& caption) {
    static_cast<QRadioButton*>(Widget())->setText(ToQString(caption));
}

bool TRadioButton::Checked() const {
    return static_cast<QRadioButton*>(Widget())->isChecked();
}

void TRadioButton::Select() {
    static_cast<QRadioButton*>(Widget())->setChecked(true);
}
