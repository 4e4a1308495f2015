// SPDX-License-Identifier: GPL-3.0-or-later
// A small dialog over a window: a picture, if any, beside a few paragraphs of text, and an
// OK button.
#pragma once

#include "vcl/DialogBase.h"

#include <memory>
#include <string>

class QImage;
class TCanvas;

class TDialog : public TDialogBase {
public:
    // Paragraphs of the text are separated by a blank line.
    TDialog(TForm& owner, const std::string& caption, const std::string& text,
            const TCanvas* picture = nullptr);
    ~TDialog();

    // The picture it shows, in logical pixels; null when it has none.
    const QImage& Picture() const;

private:
    std::unique_ptr<QImage> picture;
};
