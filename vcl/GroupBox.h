// SPDX-License-Identifier: GPL-3.0-or-later
// A frame with a title around controls that belong together; assistive technology reads it
// as a group of that name. Disabled, every control in it is.
#pragma once

#include "vcl/Control.h"

#include <string>

class QWidget;

class TGroupBox : public TControl {
public:
    TGroupBox(std::string name, QWidget* parent, const std::string& caption);

    std::string Caption() const;
    void SetCaption(const std::string& caption);
};
