// SPDX-License-Identifier: GPL-3.0-or-later
// A control that code above the layer lays over a window's own controls, as a board over its
// pictures: the window owns it, ends it before its controls, and brings it up to date once
// each of the window's handlers has run.
#pragma once

#include "vcl/Control.h"

class TOverlay : public TControl {
public:
    // Follows what the window's handlers changed.
    virtual void Update() = 0;

protected:
    using TControl::TControl;
};
