// SPDX-License-Identifier: GPL-3.0-or-later
// A pane beside a window's client area, outside it, that holds controls of its own: hidden
// until shown, and while it shows the window is wider by the pane's width, the client area
// unchanged.
#pragma once

#include "vcl/Control.h"

class QWidget;

class TPane : public TControl {
public:
    // Made by the window it belongs to (TForm::AddPane).
    TPane(std::string name, QWidget* widget);
};
