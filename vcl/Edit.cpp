// SPDX-License-Identifier: GPL-3.0-or-later
#include "vcl/Edit.h"

#include "vcl/internal/CharacterLimit.h"
#include "vcl/internal/QtBridge.h"

#include <QLineEdit>

TEdit::TEdit(std::string name, QWidget* parent, const std::string& text, int maxLength,
             TColor color)
    : TControl(std::move(name), new QLineEdit(parent)), maxLength(maxLength) {
    auto* edit = static_cast<QLineEdit*>(Widget());
    // The limit in place of the box's own, which counts UTF-16 code units and so can cut a
    // character in half.
    if (maxLength > 0) edit->setValidator(new TCharacterLimit(maxLength, edit));
    edit->setText(ToQString(text));
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, ToQColor(color));
    edit->setPalette(palette);
}

std::string TEdit::Text() const {
    return FromQString(static_cast<QLineEdit*>(Widget())->text());
}

void TEdit::SetText(const std::string& text) {
    static_cast<QLineEdit*>(Widget())->setText(ToQString(text));
}
