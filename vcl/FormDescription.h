// A window as data: what a form designer stores, read when the window is built.
#pragma once

#include "vcl/Types.h"

#include <span>

enum class TControlKind { Picture, Button, Edit, RadioButton };

struct TFontDescription {
    const char* Name;
    TColor Color;
    int Height;
    bool Bold;
};

struct TControlDescription {
    const char* Name = "";
    TControlKind Kind = TControlKind::Picture;
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    const char* Caption = "";
    // nullptr: the window's own font.
    const TFontDescription* Font = nullptr;
    bool Transparent = false;
    bool Visible = true;
    bool Enabled = true;
    // -1: not in the tab order.
    int TabOrder = -1;
    TColor Color = clNone;
    int MaxLength = 0;
    bool Checked = false;
    bool Default = false;
    bool HandCursor = false;
    // Names of the window's handlers, bound when the window is built.
    const char* OnClick = nullptr;
    const char* OnMouseDown = nullptr;
};

struct TFormDescription {
    const char* Caption;
    int ClientWidth;
    int ClientHeight;
    TColor Color;
    TFontDescription Font;
    const char* OnCreate;
    const char* OnDestroy;
    std::span<const TControlDescription> Controls;
};
