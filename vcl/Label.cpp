// SPDX-License-Identifier: GPL-3.0-or-later
#include "vcl/Label.h"

#include "vcl/internal/QtBridge.h"

#include <QLabel>

// Keeps the caption in the QLabel alone: the constructor hands one to TControl, and the caption
// methods rely on that type when they cast Widget() back.
TLabel::TLabel(std::string name, QWidget* parent, const std::string& caption)
    : TControl(std::move(name), new QLabel(ToQString(caption), parent)) {
    auto* label = static_cast<QLabel*>(Widget());
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

std::string TLabel::Caption() const {
    return FromQString(static_cast<QLabel*>(Widget())->text());
}

void TLabel::SetCaption(const std::string& caption) {
    auto* label = static_cast<QLabel*>(Widget());
    const QString text = ToQString(caption);
    // An equal text leaves the QLabel untouched.
    if (label->text() != text) label->setText(text);
}
