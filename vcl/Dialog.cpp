// SPDX-License-Identifier: GPL-3.0-or-later
#include "vcl/Dialog.h"

#include "vcl/Canvas.h"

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
    : TDialogBase(owner, caption), picture(std::make_unique<QImage>()) {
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
    QLabel* words = AddWords(text, TextWidth);
    words->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    columns->addWidget(words);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    auto* layout = new QVBoxLayout(dialog);
    layout->addLayout(columns);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

TDialog::~TDialog() = default;

const QImage& TDialog::Picture() const {
    return *picture;
}
