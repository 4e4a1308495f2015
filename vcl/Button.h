// SPDX-License-Identifier: GPL-3.0-or-later
// A push button with a caption and a click event.
#pragma once

#include "vcl/Control.h"

#include <functional>

class QWidget;

using TNotifyEvent = std::function<void(TObject* sender)>;

class TButton : public TControl {
public:
    TButton(std::string name, QWidget* parent, const std::string& caption);

    std::string Caption() const;
    void SetCaption(const std::string& caption);
    // Clicks the button as the player does; nothing happens while it is disabled.
    void Click();

    TNotifyEvent OnClick;
};
