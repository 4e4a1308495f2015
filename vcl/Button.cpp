// SPDX-License-Identifier: GPL-3.0-or-later
#include "vcl/Button.h"

#include "vcl/Dispatcher.h"
#include "vcl/internal/QtBridge.h"

#include <QPushButton>

// Wraps a Qt push button as a control and passes its clicks to OnClick through the Dispatcher,
// where an exception is caught. OnClick is tested at each click, so it may be set, replaced or
// emptied after construction.
TButton::TButton(std::string name, QWidget* parent, const std::string& caption)
    : TControl(std::move(name), new QPushButton(ToQString(caption), parent)) {
    QObject::connect(static_cast<QPushButton*>(Widget()), &QPushButton::clicked, [this] {
        if (OnClick) Dispatcher->Dispatch([this] { OnClick(this); });
    });
}

std::string TButton::Caption() const {
    return FromQString(static_cast<QPushButton*>(Widget())->text());
}

void TButton::SetCaption(const std::string& caption) {
    static_cast<QPushButton*>(Widget())->setText(ToQString(caption));
}

void TButton::Click() {
    static_cast<QPushButton*>(Widget())->click();
}
