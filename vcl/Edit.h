// SPDX-License-Identifier: GPL-3.0-or-later
// A one-line edit box holding at most MaxLength characters, counted as a reader sees them.
#pragma once

#include "vcl/Control.h"

class QWidget;

class TEdit : public TControl {
public:
    // A maxLength of 0 sets no limit.
    TEdit(std::string name, QWidget* parent, const std::string& text, int maxLength, TColor color);

    std::string Text() const;
    // Sets the text, cut to the limit at the edge of a character.
    void SetText(const std::string& text);
    int MaxLength() const { return maxLength; }

private:
    const int maxLength;
};
