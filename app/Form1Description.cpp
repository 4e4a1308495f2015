// The main window's layout: every control with its place, looks, state and handlers.
#include "app/Colours.h"
#include "app/Unit1.h"

#include <array>

namespace {

using enum TControlKind;

// Describes the main window as constant data: a table of controls, the fonts some of them point
// to, and the form that ties the table to its caption, size and create and destroy handlers. The
// order of the table matters, because it decides which picture covers which. Handlers are given as
// text, so the compiler does not notice a misspelt one. Controls that belong to a later state of
// the window are listed too, with Visible false, and share space with those shown at first. The
// table's length is part of its type, so adding a control means raising that number as well.
constexpr const char* Copperplate = "Copperplate Gothic Light";

// The table stores the addresses of these fonts, not copies. They have to stay at namespace scope,
// because a constexpr table can only hold addresses of objects with static storage. As in the VCL,
// a negative height gives the size of the characters themselves, here 17 pixels, without the
// leading above them.
constexpr TFontDescription StartFont{Copperplate, clGreen, -17, true};
// Differs from StartFont in colour alone; a new face or size has to be changed in StartFont,
// QuitFont and OptionsFont together to keep these equally large buttons alike.
constexpr TFontDescription QuitFont{Copperplate, clRed, -17, true};
constexpr TFontDescription OptionsFont{Copperplate, clBlack, -17, true};
constexpr TFontDescription HelpFont{"Courier", clBlack, -29, true};
// Shared by both radio buttons, so a change here shows on the two of them.
constexpr TFontDescription RadioFont{Copperplate, clBlack, -15, false};

// Later pictures are painted over earlier ones; the other controls lie above all pictures.
// clang-format off
constexpr std::array<TControlDescription, 24> Controls{{
    {.Name = "Image6", .Kind = Picture, .Left = 196, .Top = 256, .Width = 533, .Height = 273},
    {.Name = "Image7", .Kind = Picture, .Left = 1, .Top = 0, .Width = 892, .Height = 251,
     .Transparent = true},
    {.Name = "Image1", .Kind = Picture, .Left = 21, .Top = 34, .Width = 160, .Height = 160,
     .OnMouseDown = "Image1MouseDown"},
    {.Name = "Image2", .Kind = Picture, .Left = 218, .Top = 34, .Width = 160, .Height = 160,
     .OnMouseDown = "Image2MouseDown"},
    {.Name = "Image3", .Kind = Picture, .Left = 414, .Top = 34, .Width = 160, .Height = 160,
     .OnMouseDown = "Image3MouseDown"},
    {.Name = "Image4", .Kind = Picture, .Left = 611, .Top = 34, .Width = 160, .Height = 160,
     .OnMouseDown = "Image4MouseDown"},
    {.Name = "Image5", .Kind = Picture, .Left = 400, .Top = 257, .Width = 337, .Height = 136,
     .Transparent = true},
    {.Name = "Image8", .Kind = Picture, .Left = 228, .Top = 405, .Width = 583, .Height = 144,
     .Transparent = true, .Visible = false},
    {.Name = "Image9", .Kind = Picture, .Left = 215, .Top = 259, .Width = 180, .Height = 136,
     .Transparent = true, .Visible = false},
    {.Name = "Start", .Kind = Button, .Left = 19, .Top = 261, .Width = 167, .Height = 36,
     .Caption = "Start", .Font = &StartFont, .TabOrder = 0, .HandCursor = true,
     .OnClick = "StartClick"},
    {.Name = "Quit", .Kind = Button, .Left = 19, .Top = 512, .Width = 167, .Height = 36,
     .Caption = "Quit", .Font = &QuitFont, .TabOrder = 1, .HandCursor = true,
     .OnClick = "QuitClick"},
    {.Name = "Edit1", .Kind = Edit, .Left = 232, .Top = 295, .Width = 136, .Height = 27,
     .Caption = "Player 1", .TabOrder = 2, .Color = clInfoBk, .MaxLength = 8},
    {.Name = "Edit2", .Kind = Edit, .Left = 232, .Top = 340, .Width = 136, .Height = 27,
     .Caption = "Player 2", .TabOrder = 3, .Color = clInfoBk, .MaxLength = 8},
    {.Name = "Options", .Kind = Button, .Left = 19, .Top = 451, .Width = 167, .Height = 36,
     .Caption = "Options", .Font = &OptionsFont, .TabOrder = 4, .HandCursor = true,
     .OnClick = "OptionsClick"},
    {.Name = "Exit", .Kind = Button, .Left = 639, .Top = 492, .Width = 83, .Height = 28,
     .Caption = "Exit", .Visible = false, .Enabled = false, .TabOrder = 5, .Default = true,
     .OnClick = "ExitClick"},
    {.Name = "Button1", .Kind = Button, .Left = 287, .Top = 377, .Width = 48, .Height = 18,
     .Caption = "Up", .Visible = false, .Enabled = false, .TabOrder = 6,
     .OnClick = "Button1Click"},
    {.Name = "Button2", .Kind = Button, .Left = 287, .Top = 398, .Width = 48, .Height = 18,
     .Caption = "Down", .Visible = false, .Enabled = false, .TabOrder = 7,
     .OnClick = "Button2Click"},
    {.Name = "Button3", .Kind = Button, .Left = 564, .Top = 377, .Width = 47, .Height = 18,
     .Caption = "Up", .Visible = false, .Enabled = false, .TabOrder = 8,
     .OnClick = "Button3Click"},
    {.Name = "Button4", .Kind = Button, .Left = 564, .Top = 398, .Width = 47, .Height = 18,
     .Caption = "Down", .Visible = false, .Enabled = false, .TabOrder = 9,
     .OnClick = "Button4Click"},
    {.Name = "Save", .Kind = Button, .Left = 19, .Top = 326, .Width = 167, .Height = 36,
     .Caption = "Save", .TabOrder = 10, .HandCursor = true, .OnClick = "SaveClick"},
    {.Name = "Load", .Kind = Button, .Left = 19, .Top = 388, .Width = 167, .Height = 36,
     .Caption = "Load", .TabOrder = 11, .HandCursor = true, .OnClick = "LoadClick"},
    {.Name = "Button5", .Kind = Button, .Left = 737, .Top = 259, .Width = 34, .Height = 28,
     .Caption = "?", .Font = &HelpFont, .TabOrder = 12, .OnClick = "Button5Click"},
    {.Name = "RadioButton1", .Kind = RadioButton, .Left = 519, .Top = 497, .Width = 67,
     .Height = 19, .Caption = "is off", .Font = &RadioFont, .Visible = false, .Enabled = false,
     .TabOrder = 13, .Checked = true, .OnClick = "RadioButton1Click"},
    {.Name = "RadioButton2", .Kind = RadioButton, .Left = 519, .Top = 471, .Width = 67,
     .Height = 19, .Caption = "is on", .Font = &RadioFont, .Visible = false, .TabOrder = 14,
     .OnClick = "RadioButton2Click"},
}};
// clang-format on

} // namespace

// The client size leaves out the title bar and borders, and the controls' places are counted from
// its top left corner. The lowest control, Image8, ends at 405 + 144 = 549, within the height of
// 553. Across, Image4 and Button5 both end at 771, within 792, while the wide pictures Image7 and
// Image8 run on to 893 and 811, so what lies past 792 is outside the client area. Moving or
// enlarging a control means checking these sums again.
const TFormDescription Form1Description{
    .Caption = "Glimmora",
    .ClientWidth = 792,
    .ClientHeight = 553,
    .Color = WindowBlue,
    .Font = {Copperplate, clBlack, -16, true},
    .OnCreate = "FormCreate",
    .OnDestroy = "FormDestroy",
    .Controls = Controls,
};
