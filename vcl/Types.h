// SPDX-License-Identifier: GPL-3.0-or-later
// Basic value types shared by the whole platform layer.
#pragma once

#include <cstdint>

// A colour as blue * 65536 + green * 256 + red.
using TColor = std::int32_t;

constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clGreen = 0x008000;
// The tooltip background of the default desktop scheme (red 255, green 255, blue 225).
constexpr TColor clInfoBk = 0xE1FFFF;
// No colour of its own: the control lets what lies beneath show through.
constexpr TColor clNone = 0x1FFFFFFF;

constexpr TColor RGBColor(int red, int green, int blue) {
    return blue * 65536 + green * 256 + red;
}

// A point of a drawing surface, in pixels from its top-left corner.
struct TPoint {
    int X = 0;
    int Y = 0;
};

// A rectangle with exclusive right and bottom edges.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
};

enum class TMouseButton { mbLeft, mbRight, mbMiddle };

struct TShiftState {
    bool Shift = false;
    bool Alt = false;
    bool Ctrl = false;
    bool Double = false;
};

// The root of everything that can be the sender of an event.
class TObject {
public:
    virtual ~TObject() = default;
};
