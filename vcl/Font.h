// SPDX-License-Identifier: GPL-3.0-or-later
// Font, brush and pen of a drawing surface or a control, as plain settable values.
#pragma once

#include "vcl/Types.h"

#include <string>

struct TFont {
    std::string Name = "Arial";
    TColor Color = clBlack;
    // Negative: the characters' height in pixels; positive: the whole cell height
    // (ascent + descent) in pixels.
    int Height = -13;
    bool Bold = false;

    bool operator==(const TFont&) const = default;
};

struct TBrush {
    TColor Color = clWhite;
};

struct TPen {
    TColor Color = clBlack;
    // In pixels.
    int Width = 1;
};
