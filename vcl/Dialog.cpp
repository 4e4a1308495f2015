// SPDX-License-Identifier: GPL-3.0-or-later
#include "vcl/Dialog.h"

#include "vcl/Canvas.h"
#include "vcl/Form.h"
#include "vcl/internal/QtBridge.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

namespace {

// The text wraps at this width, so that a paragraph reads as a few lines.
constexpr int TextWidth = 380;

} // namespace

TDialog::TDialog(TForm& owner, const std::string& caption, const std::string& text,
                 const TCanvas* canvas)
    : dialog(new QDialog(owner.Window())), picture(std::make_unique<QImage>()) {
    dialog->setWindowTitle(ToQString(caption));
    auto* columns = new QHBoxLayout;
    if (canvas) {
        *picture = canvas->Image();
        auto* shown = new QLabel(dialog);
        // The surface's own pixels, as many as the screen it was drawn for has.
        QPixmap pixels = QPixmap::fromImage(canvas->DeviceImage());
        pixels.setDevicePixelRatio(canvas->Ratio());
        shown->setPixmap(pixels);
        shown->setAlignment(Qt::AlignTop);
        columns->addWidget(shown);
    }
    auto* words = new QLabel(ToQString(text), dialog);
    words->setObjectName("text");
    words->setWordWrap(true);
    words->setFixedWidth(TextWidth);
    words->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    words->setTextInteractionFlags(Qt::TextSelectableByMouse);
    columns->addWidget(words);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    auto* layout = new QVBoxLayout(dialog);
    layout->addLayout(columns);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// The window deletes the dialog with its other children.
TDialog::~TDialog() = default;

void TDialog::Show() {
    dialog->open();
}

void TDialog::Close() {
    dialog->reject();
}

bool TDialog::Visible() const {
    return dialog->isVisible();
}

std::string TDialog::Caption() const {
    return FromQString(dialog->windowTitle());
}

std::string TDialog::Text() const {
    return FromQString(dialog->findChild<QLabel*>("text")->text());
}

const QImage& TDialog::Picture() const {
    return *picture;
}
