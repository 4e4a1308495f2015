#include "vcl/Edit.h"

#include "vcl/QtBridge.h"

#include <QLineEdit>

TEdit::TEdit(std::string name, QWidget* parent, const std::string& text, int maxLength,
             TColor color)
    : TControl(std::move(name), new QLineEdit(parent)) {
    auto* edit = static_cast<QLineEdit*>(Widget());
    if (maxLength > 0) edit->setMaxLength(maxLength);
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

int TEdit::MaxLength() const {
    return static_cast<QLineEdit*>(Widget())->maxLength();
}
