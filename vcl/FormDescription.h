// A window as data: what a form designer stores, read when the window is built. Each row
// names the field of the window class that holds its control and the handlers it calls, as
// member pointers, so that a misspelt control or handler does not compile.
#pragma once

#include "vcl/Types.h"

#include <span>
#include <variant>

class TImage;
class TButton;
class TEdit;
class TRadioButton;

struct TFontDescription {
    const char* Name;
    TColor Color;
    int Height;
    bool Bold;
};

// The field of a window class F that holds a control; its type says what kind of control
// the row makes.
template <class F>
using TControlField =
    std::variant<TImage * F::*, TButton * F::*, TEdit * F::*, TRadioButton * F::*>;

template <class F> using TNotifyHandler = void (F::*)(TObject* sender);
template <class F>
using TMouseHandler = void (F::*)(TObject* sender, TMouseButton button, TShiftState shift, int x,
                                  int y);

template <class F> struct TControlDescription {
    const char* Name = "";
    TControlField<F> Field{};
    // What the control is for in the game.
    const char* Role = "";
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
    TNotifyHandler<F> OnClick = nullptr;
    TMouseHandler<F> OnMouseDown = nullptr;
};

// The name of a control and the field that holds it, from one spelling of the name.
#define CONTROL(Form, name) .Name = #name, .Field = &Form::name

template <class F> struct TFormDescription {
    const char* Caption;
    int ClientWidth;
    int ClientHeight;
    TColor Color;
    TFontDescription Font;
    TNotifyHandler<F> OnCreate;
    TNotifyHandler<F> OnDestroy;
    std::span<const TControlDescription<F>> Controls;
};
