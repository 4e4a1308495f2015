// SPDX-License-Identifier: GPL-3.0-or-later
// What the dialogs over a window share: each is modal to its window but does not block (Show
// returns at once and the event loop runs on), has a caption, and shows its words in a label
// of its own. The window deletes the dialog with its other children.
#pragma once

#include <string>

class QDialog;
class QLabel;
class TForm;

class TDialogBase {
public:
    TDialogBase(const TDialogBase&) = delete;
    TDialogBase& operator=(const TDialogBase&) = delete;

    // Opens the dialog over its window; OK, Escape and the close box close it.
    void Show();
    void Close();
    bool Visible() const;

    std::string Caption() const;
    // The words; paragraphs are separated by a blank line. Empty for a dialog of controls
    // alone, which has no words.
    std::string Text() const;

    QDialog* Widget() const { return dialog; }

protected:
    TDialogBase(TForm& owner, const std::string& caption);
    ~TDialogBase();

    // Makes the label of the words, which wrap at `width` and can be selected.
    QLabel* AddWords(const std::string& text, int width);
    QLabel* Words() const;

    QDialog* const dialog;
};
