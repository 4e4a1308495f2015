// SPDX-License-Identifier: GPL-3.0-or-later
// A radio button; the buttons of one window exclude each other.
#pragma once

#include "vcl/Button.h"
#include "vcl/Control.h"

class QWidget;

class TRadioButton : public TControl {
public:
    TRadioButton(std::string name, QWidget* parent, const std::string& caption, bool checked);

    std::string Caption() const;
    void SetCaption(const std::string& caption);
    bool Checked() const;
    // Selects the button as a click on it does: OnClick runs if it was not the selected one.
    void Select();

    // Runs when the button becomes the selected one, not on a click that changes nothing.
    TNotifyEvent OnClick;
};
