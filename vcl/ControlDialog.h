// SPDX-License-Identifier: GPL-3.0-or-later
// A dialog over a window that holds controls its owner makes (groups, labels, edit boxes,
// radio buttons, buttons) in rows from top to bottom, with a Close button below them; it has
// no words of its own (Text).
#pragma once

#include "vcl/Button.h"
#include "vcl/DialogBase.h"
#include "vcl/GroupBox.h"
#include "vcl/Label.h"

#include <initializer_list>
#include <string>

class QPushButton;
class QWidget;
class TForm;

class TControlDialog : public TDialogBase {
public:
    explicit TControlDialog(TForm& owner);

    // The parent to make the dialog's controls in; the rows below give them their places, and
    // the keyboard's Tab goes through them in the order they were made.
    QWidget* Parent() const;

    // A control (a group, some words) below the ones before it.
    void Add(TControl& control);
    // A row of a group: the label beside the control it names; the label's & key takes the
    // keyboard's focus to the control.
    void AddField(TGroupBox& group, TLabel& label, TControl& control);
    // Words that span a group, in lines of their own.
    void AddWords(TGroupBox& group, TLabel& words);
    // A row of a group that spans it: controls side by side from the left.
    void AddRow(TGroupBox& group, std::initializer_list<TControl*> controls);
    // Enter presses this button while the keyboard's focus is within the group (and not on
    // another button).
    void SetDefault(TGroupBox& group, TButton& button);

    void SetCaption(const std::string& caption);
    // The caption of the button below that closes the dialog, as Escape and the close box do.
    void SetCloseCaption(const std::string& caption);

    QPushButton* CloseButton() const { return closeButton; }

private:
    QPushButton* closeButton;
};
