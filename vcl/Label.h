// SPDX-License-Identifier: GPL-3.0-or-later
// Text shown in a control's rectangle, wrapped at its width.
#pragma once

#include "vcl/Control.h"

#include <string>

class QWidget;

class TLabel : public TControl {
public:
    TLabel(std::string name, QWidget* parent, const std::string& caption = {});

    std::string Caption() const;
    void SetCaption(const std::string& caption);
};
