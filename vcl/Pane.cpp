// SPDX-License-Identifier: GPL-3.0-or-later
#include "vcl/Pane.h"

// Passes name and widget straight to TControl, keeping nothing itself.
TPane::TPane(std::string name, QWidget* widget) : TControl(std::move(name), widget) {}
