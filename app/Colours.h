// SPDX-License-Identifier: GPL-3.0-or-later
// The window's own colours, used wherever the game paints in them.
#pragma once

#include "vcl/Types.h"

// The window's background (red 54, green 132, blue 226): also the blue of the panels' text.
constexpr TColor WindowBlue = 14844982;
// The yellow of the status line and the side panel's names (red 227, green 222, blue 4).
constexpr TColor StatusYellow = 319203;
