// SPDX-License-Identifier: GPL-3.0-or-later
// A window as data: what a form designer stores, read when the window is built. Each row
// names the field of the window class that holds its control and the handlers it calls, as
// member pointers, so that a misspelt control or handler does not compile.
#pragma once

#include "vcl/Keys.h"
#include "vcl/Types.h"

#include <span>
#include <variant>

class TImage;
class TButton;
class TEdit;
class TRadioButton;
class TMenuItem;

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
template <class F> using TKeyHandler = void (F::*)(TObject* sender, TKey& key, TShiftState shift);
template <class F> using TCloseQueryHandler = void (F::*)(TObject* sender, bool& canClose);

template <class F> struct TControlDescription {
    const char* Name = "";
    TControlField<F> Field{};
    // What the control is for in the game.
    const char* Role = "";
    // What assistive technology reads as the control's name; nullptr: its caption.
    const char* AccessibleName = nullptr;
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
// A control whose described name differs from the field that holds it.
#define NAMED_CONTROL(Form, name, field) .Name = name, .Field = &Form::field

// The desktop's own keys for the common commands; each desktop may bind several keys.
enum class TStandardKey { None, New, Open, Save, Undo, Redo, Quit };

// A menu item's keyboard shortcut: a standard key, or keys of its own ("H", "F1", "Ctrl+K").
struct TShortCut {
    TStandardKey Standard = TStandardKey::None;
    const char* Keys = "";
};

template <class F> struct TMenuItemDescription {
    const char* Name = "";
    // nullptr: the window class keeps no field for the item.
    TMenuItem* F::*Field = nullptr;
    // "-" makes a separator line.
    const char* Caption = "";
    TShortCut ShortCut{};
    // The button the item stands for: choosing the item clicks it, and the item can be chosen
    // exactly when the button can be clicked.
    TButton* F::*Button = nullptr;
    // Items with one same group index above 0 are radio items: choosing one checks it and
    // clears the others.
    int GroupIndex = 0;
    // Choosing the item checks or clears it, outside any group.
    bool AutoCheck = false;
    bool Checked = false;
    bool Enabled = true;
    // The item opens a menu of its own, whose items the window adds.
    bool Submenu = false;
    TNotifyHandler<F> OnClick = nullptr;
    // The items of the submenu the item opens; none for a command.
    std::span<const TMenuItemDescription> Items = {};
};

// A menu of the window's menu bar with its items.
template <class F> struct TMenuDescription {
    const char* Name = "";
    TMenuItem* F::*Field = nullptr;
    const char* Caption = "";
    std::span<const TMenuItemDescription<F>> Items;
};

// The name of a menu or menu item and the field that holds it.
#define MENUITEM(Form, name) .Name = #name, .Field = &Form::name

template <class F> struct TFormDescription {
    const char* Caption;
    int ClientWidth;
    int ClientHeight;
    TColor Color;
    TFontDescription Font;
    TNotifyHandler<F> OnCreate;
    TNotifyHandler<F> OnDestroy;
    std::span<const TControlDescription<F>> Controls;
    // The menu bar, above the client area; none when empty.
    std::span<const TMenuDescription<F>> Menu = {};
    // Every key pressed in the window, before the control with the focus gets it.
    TKeyHandler<F> OnKeyDown = nullptr;
    // Asked before the window closes, by a command or by the window's close button: the
    // window stays open when the handler clears canClose or throws.
    TCloseQueryHandler<F> OnCloseQuery = nullptr;
    // The context in which the window's texts are translated (vcl/Translate.h): the captions,
    // the names and roles for assistive technology, the menus.
    const char* Context = "";
};
