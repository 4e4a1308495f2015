// A one-line edit box holding at most MaxLength characters.
#pragma once

#include "vcl/Control.h"

class QWidget;

class TEdit : public TControl {
public:
    TEdit(std::string name, QWidget* parent, const std::string& text, int maxLength, TColor color);

    std::string Text() const;
    void SetText(const std::string& text);
    int MaxLength() const;
};
