// SPDX-License-Identifier: GPL-3.0-or-later
// A small dialog over a window: a picture, if any, beside a few paragraphs of text, and an
// OK button. It is modal to its window but does not block: Show returns at once and the
// event loop runs on.
#pragma once

#include <memory>
#include <string>

class QDialog;
class QImage;
class TCanvas;
class TForm;

class TDialog {
public:
    // Paragraphs of the text are separated by a blank line.
    TDialog(TForm& owner, const std::string& caption, const std::string& text,
            const TCanvas* picture = nullptr);
    ~TDialog();
    TDialog(const TDialog&) = delete;
    TDialog& operator=(const TDialog&) = delete;

    // Opens the dialog over its window; OK, Escape and the close box close it.
    void Show();
    void Close();
    bool Visible() const;

    std::string Caption() const;
    std::string Text() const;
    // The picture it shows, in logical pixels; null when it has none.
    const QImage& Picture() const;

    QDialog* Widget() const { return dialog; }

private:
    QDialog* dialog;
    std::unique_ptr<QImage> picture;
};
