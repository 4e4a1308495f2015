// SPDX-License-Identifier: GPL-3.0-or-later
// The window's key preview: every key pressed in a window reaches a handler before the
// control with the focus gets it. A key the handler sets to 0 goes no further.
#pragma once

#include "vcl/Keys.h"

class QWidget;

// Lasts as long as the window; the handler's sender is the given one. Only the keys the
// layer names (vcl/Keys.h) reach the handler.
void InstallKeyPreview(QWidget* window, TObject* sender, TKeyEvent handler);
