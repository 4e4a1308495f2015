// SPDX-License-Identifier: GPL-3.0-or-later
// A list of lines of text, one of which the player may choose with the mouse or the keys;
// assistive technology reads it as a list whose items are its lines.
#pragma once

#include "vcl/Button.h"
#include "vcl/Control.h"

#include <string>
#include <vector>

class QWidget;

class TListBox : public TControl {
public:
    TListBox(std::string name, QWidget* parent);

    std::vector<std::string> Items() const;
    // Sets the lines; where they are the lines it has, nothing changes.
    void SetItems(const std::vector<std::string>& items);
    // The chosen line, -1 for none.
    int ItemIndex() const;
    // Chooses a line (-1: none) without OnClick.
    void SetItemIndex(int index);

    // The player chose another line.
    TNotifyEvent OnClick;
};
