// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's layout: every control with its role in the game, its place, looks,
// state and handlers. It is also the glossary of the controls' names.
#include "app/Colours.h"
#include "app/MainWindow.h"
#include "app/ViewMenu.h"
#include "cube/Cells.h"
#include "cube/Translatable.h"

#include <array>

namespace {

// Lays out the main window as constant data: fonts first, then the controls that use them, the
// menus, the cube's board, and last the form, which gathers the controls and the menu bar.
// Handlers and fields are pointers to members of TMainWindow, so the tables hold no window
// themselves and work for whichever one they are applied to. A click on Start leads through its
// entry to StartClick, while Save in the Game menu names the Save button and so ends in the same
// SaveClick. Array lengths are written out: one too small does not compile, one too large leaves
// blank entries at the end.
constexpr const char* Copperplate = "Copperplate Gothic Light";

// The fonts stand ahead of the control table because its entries hold their addresses. Those are
// taken in a constant expression, which C++ allows only for objects with static storage, so a font
// moved into a function would have to be static. StartFont, QuitFont and OptionsFont differ in
// colour alone. To resize the lettering evenly, change the height in all three, since their
// buttons have the same size, 167 by 36; Save and Load share that size but name no font, so they
// do not follow such a change.
constexpr TFontDescription StartFont{Copperplate, clGreen, -17, true};
// Red belongs to the Quit button alone. Quit in the Game menu stands for this button but brings a
// caption of its own, "&Quit" beside the button's "Quit", so the menu takes neither words nor
// looks from here. A new wording has to be entered in both tables, and each of the two texts needs
// its own translation.
constexpr TFontDescription QuitFont{Copperplate, clRed, -17, true};
// Black like the form's own font, but with height -17 where the form has -16, so that Options
// matches Start and Quit. Dropping .Font from the Options entry would leave it without this font,
// as Save and Load are, and the three coloured labels would no longer be of one size.
constexpr TFontDescription OptionsFont{Copperplate, clBlack, -17, true};
// Letters the "?" on HintButton and nothing else; the computer help switch uses RadioFont. One
// large character fills that 34 by 28 button, so a word in its place would need a smaller font and
// a wider box. The sign is not marked for translation, being the same in every language, and says
// little when read aloud, which is why its entry also carries the translatable AccessibleName
// "Hint".
constexpr TFontDescription HelpFont{"Courier", clBlack, -29, true};
// Shared by HelpOff and HelpOn, so that the two choices of one switch look alike. Their boxes are
// only 67 by 19, against 36 pixels of height for the large buttons, so a larger font must be
// checked against those 19 pixels and a longer translation of "is on" or "is off" against the 67.
// There is little room to grow downwards: HelpOn starts at 471 and ends at 490, seven pixels above
// HelpOff at 497.
constexpr TFontDescription RadioFont{Copperplate, clBlack, -15, false};

// Later pictures are painted over earlier ones; the other controls lie above all pictures.
// clang-format off
constexpr std::array<TControlDescription<TMainWindow>, 24> Controls{{
    {NAMED_CONTROL(TMainWindow, "Image6", SettingsPanel), .Role = TRANSLATABLE("TMainWindow", "settings panel: colour swatches, help switch"),
     .Left = 196, .Top = 256, .Width = 533, .Height = 273},
    {NAMED_CONTROL(TMainWindow, "Image7", TitleBanner), .Role = TRANSLATABLE("TMainWindow", "title banner"),
     .Left = 1, .Top = 0, .Width = 892, .Height = 251, .Transparent = true},
    {NAMED_CONTROL(TMainWindow, "Image1", Layer1), .Role = TRANSLATABLE("TMainWindow", "layer 0 of the cube"),
     .Left = 21, .Top = 34, .Width = 160, .Height = 160, .OnMouseDown = &TMainWindow::Layer1MouseDown},
    {NAMED_CONTROL(TMainWindow, "Image2", Layer2), .Role = TRANSLATABLE("TMainWindow", "layer 1 of the cube"),
     .Left = 218, .Top = 34, .Width = 160, .Height = 160, .OnMouseDown = &TMainWindow::Layer2MouseDown},
    {NAMED_CONTROL(TMainWindow, "Image3", Layer3), .Role = TRANSLATABLE("TMainWindow", "layer 2 of the cube"),
     .Left = 414, .Top = 34, .Width = 160, .Height = 160, .OnMouseDown = &TMainWindow::Layer3MouseDown},
    {NAMED_CONTROL(TMainWindow, "Image4", Layer4), .Role = TRANSLATABLE("TMainWindow", "layer 3 of the cube"),
     .Left = 611, .Top = 34, .Width = 160, .Height = 160, .OnMouseDown = &TMainWindow::Layer4MouseDown},
    {NAMED_CONTROL(TMainWindow, "Image5", StatusLine), .Role = TRANSLATABLE("TMainWindow", "status line: whose turn it is, the result"),
     .Left = 400, .Top = 257, .Width = 337, .Height = 136, .Transparent = true},
    {NAMED_CONTROL(TMainWindow, "Image8", ReadyPicture), .Role = TRANSLATABLE("TMainWindow", "the picture beside the game"),
     .Left = 228, .Top = 405, .Width = 583, .Height = 144, .Transparent = true, .Visible = false},
    {NAMED_CONTROL(TMainWindow, "Image9", SidePanel), .Role = TRANSLATABLE("TMainWindow", "side panel: names and colour swatches"),
     .Left = 215, .Top = 259, .Width = 180, .Height = 136, .Transparent = true, .Visible = false},
    {CONTROL(TMainWindow, Start), .Role = TRANSLATABLE("TMainWindow", "new game"),
     .Left = 19, .Top = 261, .Width = 167, .Height = 36, .Caption = TRANSLATABLE("TMainWindow", "Start"), .Font = &StartFont,
     .TabOrder = 0, .HandCursor = true, .OnClick = &TMainWindow::StartClick},
    {CONTROL(TMainWindow, Quit), .Role = TRANSLATABLE("TMainWindow", "close the program"),
     .Left = 19, .Top = 512, .Width = 167, .Height = 36, .Caption = TRANSLATABLE("TMainWindow", "Quit"), .Font = &QuitFont,
     .TabOrder = 1, .HandCursor = true, .OnClick = &TMainWindow::QuitClick},
    {NAMED_CONTROL(TMainWindow, "Edit1", NameBox1), .Role = TRANSLATABLE("TMainWindow", "player 1, name"), .AccessibleName = TRANSLATABLE("TMainWindow", "Player 1's name"),
     .Left = 232, .Top = 295, .Width = 136, .Height = 27, .Caption = TRANSLATABLE("TMainWindow", "Player 1"), .TabOrder = 2,
     .Color = clInfoBk, .MaxLength = 8},
    {NAMED_CONTROL(TMainWindow, "Edit2", NameBox2), .Role = TRANSLATABLE("TMainWindow", "player 2, name"), .AccessibleName = TRANSLATABLE("TMainWindow", "Player 2's name"),
     .Left = 232, .Top = 340, .Width = 136, .Height = 27, .Caption = TRANSLATABLE("TMainWindow", "Player 2"), .TabOrder = 3,
     .Color = clInfoBk, .MaxLength = 8},
    {CONTROL(TMainWindow, Options), .Role = TRANSLATABLE("TMainWindow", "open the settings screen"),
     .Left = 19, .Top = 451, .Width = 167, .Height = 36, .Caption = TRANSLATABLE("TMainWindow", "Options"), .Font = &OptionsFont,
     .TabOrder = 4, .HandCursor = true, .OnClick = &TMainWindow::OptionsClick},
    {CONTROL(TMainWindow, Exit), .Role = TRANSLATABLE("TMainWindow", "close the settings screen"),
     .Left = 639, .Top = 492, .Width = 83, .Height = 28, .Caption = TRANSLATABLE("TMainWindow", "Exit"), .Visible = false,
     .Enabled = false, .TabOrder = 5, .Default = true, .OnClick = &TMainWindow::ExitClick},
    {NAMED_CONTROL(TMainWindow, "Button1", Colour1Up), .Role = TRANSLATABLE("TMainWindow", "player 1, colour up"),
     .AccessibleName = TRANSLATABLE("TMainWindow", "Player 1's colour up"),
     .Left = 287, .Top = 377, .Width = 48, .Height = 18, .Caption = TRANSLATABLE("TMainWindow", "Up"), .Visible = false,
     .Enabled = false, .TabOrder = 6, .OnClick = &TMainWindow::Colour1UpClick},
    {NAMED_CONTROL(TMainWindow, "Button2", Colour1Down), .Role = TRANSLATABLE("TMainWindow", "player 1, colour down"),
     .AccessibleName = TRANSLATABLE("TMainWindow", "Player 1's colour down"),
     .Left = 287, .Top = 398, .Width = 48, .Height = 18, .Caption = TRANSLATABLE("TMainWindow", "Down"), .Visible = false,
     .Enabled = false, .TabOrder = 7, .OnClick = &TMainWindow::Colour1DownClick},
    {NAMED_CONTROL(TMainWindow, "Button3", Colour2Up), .Role = TRANSLATABLE("TMainWindow", "player 2, colour up"),
     .AccessibleName = TRANSLATABLE("TMainWindow", "Player 2's colour up"),
     .Left = 564, .Top = 377, .Width = 47, .Height = 18, .Caption = TRANSLATABLE("TMainWindow", "Up"), .Visible = false,
     .Enabled = false, .TabOrder = 8, .OnClick = &TMainWindow::Colour2UpClick},
    {NAMED_CONTROL(TMainWindow, "Button4", Colour2Down), .Role = TRANSLATABLE("TMainWindow", "player 2, colour down"),
     .AccessibleName = TRANSLATABLE("TMainWindow", "Player 2's colour down"),
     .Left = 564, .Top = 398, .Width = 47, .Height = 18, .Caption = TRANSLATABLE("TMainWindow", "Down"), .Visible = false,
     .Enabled = false, .TabOrder = 9, .OnClick = &TMainWindow::Colour2DownClick},
    {CONTROL(TMainWindow, Save), .Role = TRANSLATABLE("TMainWindow", "save the game"),
     .Left = 19, .Top = 326, .Width = 167, .Height = 36, .Caption = TRANSLATABLE("TMainWindow", "Save"), .TabOrder = 10,
     .HandCursor = true, .OnClick = &TMainWindow::SaveClick},
    {CONTROL(TMainWindow, Load), .Role = TRANSLATABLE("TMainWindow", "load the saved game"),
     .Left = 19, .Top = 388, .Width = 167, .Height = 36, .Caption = TRANSLATABLE("TMainWindow", "Load"), .TabOrder = 11,
     .HandCursor = true, .OnClick = &TMainWindow::LoadClick},
    {NAMED_CONTROL(TMainWindow, "Button5", HintButton), .Role = TRANSLATABLE("TMainWindow", "hints: mark the cells that complete a line"),
     .AccessibleName = TRANSLATABLE("TMainWindow", "Hint"),
     .Left = 737, .Top = 259, .Width = 34, .Height = 28, .Caption = "?", .Font = &HelpFont,
     .TabOrder = 12, .OnClick = &TMainWindow::HintClick},
    {NAMED_CONTROL(TMainWindow, "RadioButton1", HelpOff), .Role = TRANSLATABLE("TMainWindow", "computer help off"),
     .AccessibleName = TRANSLATABLE("TMainWindow", "Computer help: off"),
     .Left = 519, .Top = 497, .Width = 67, .Height = 19, .Caption = TRANSLATABLE("TMainWindow", "is off"), .Font = &RadioFont,
     .Visible = false, .Enabled = false, .TabOrder = 13, .Checked = true,
     .OnClick = &TMainWindow::HelpOffClick},
    {NAMED_CONTROL(TMainWindow, "RadioButton2", HelpOn), .Role = TRANSLATABLE("TMainWindow", "computer help on"),
     .AccessibleName = TRANSLATABLE("TMainWindow", "Computer help: on"),
     .Left = 519, .Top = 471, .Width = 67, .Height = 19, .Caption = TRANSLATABLE("TMainWindow", "is on"), .Font = &RadioFont,
     .Visible = false, .TabOrder = 14, .OnClick = &TMainWindow::HelpOnClick},
}};

// The Game menu: each item but New game, Undo, Redo, Offer a draw, Resign, Save as…, Open…,
// Suggest, Analyse and Scores stands for the button that runs it.
constexpr std::array<TMenuItemDescription<TMainWindow>, 19> GameItems{{
    {MENUITEM(TMainWindow, GameNew), .Caption = TRANSLATABLE("TMainWindow", "&New game"), .ShortCut = {.Standard = TStandardKey::New},
     .OnClick = &TMainWindow::NewGameClick},
    {.Name = "GameSave", .Caption = TRANSLATABLE("TMainWindow", "&Save"), .ShortCut = {.Standard = TStandardKey::Save},
     .Button = &TMainWindow::Save},
    {.Name = "GameLoad", .Caption = TRANSLATABLE("TMainWindow", "&Load"), .ShortCut = {.Standard = TStandardKey::Open},
     .Button = &TMainWindow::Load},
    {.Name = "GameSaveAs", .Caption = TRANSLATABLE("TMainWindow", "Save &as…"), .ShortCut = {.Keys = "Ctrl+Shift+S"},
     .OnClick = &TMainWindow::SaveAsClick},
    {.Name = "GameOpen", .Caption = TRANSLATABLE("TMainWindow", "&Open…"), .ShortCut = {.Keys = "Ctrl+Shift+O"},
     .OnClick = &TMainWindow::OpenClick},
    {MENUITEM(TMainWindow, GameOpenRecent), .Caption = TRANSLATABLE("TMainWindow", "Open re&cent"), .Submenu = true},
    {.Name = "GameLine1", .Caption = "-"},
    {MENUITEM(TMainWindow, GameUndo), .Caption = TRANSLATABLE("TMainWindow", "&Undo"), .ShortCut = {.Standard = TStandardKey::Undo},
     .Enabled = false, .OnClick = &TMainWindow::UndoClick},
    {MENUITEM(TMainWindow, GameRedo), .Caption = TRANSLATABLE("TMainWindow", "&Redo"), .ShortCut = {.Standard = TStandardKey::Redo},
     .Enabled = false, .OnClick = &TMainWindow::RedoClick},
    {MENUITEM(TMainWindow, GameDraw), .Caption = TRANSLATABLE("TMainWindow", "Offer a &draw"), .Enabled = false,
     .OnClick = &TMainWindow::OfferDrawClick},
    {MENUITEM(TMainWindow, GameResign), .Caption = TRANSLATABLE("TMainWindow", "Res&ign"), .Enabled = false,
     .OnClick = &TMainWindow::ResignClick},
    {.Name = "GameLine2", .Caption = "-"},
    {.Name = "GameHint", .Caption = TRANSLATABLE("TMainWindow", "&Hint"), .ShortCut = {.Keys = "H"}, .Button = &TMainWindow::HintButton},
    {MENUITEM(TMainWindow, GameSuggest), .Caption = TRANSLATABLE("TMainWindow", "Su&ggest a move"), .ShortCut = {.Keys = "Shift+H"},
     .Enabled = false, .OnClick = &TMainWindow::SuggestClick},
    {MENUITEM(TMainWindow, GameAnalyse), .Caption = TRANSLATABLE("TMainWindow", "&Analyse"), .AutoCheck = true, .Enabled = false,
     .OnClick = &TMainWindow::AnalyseClick},
    {.Name = "GameSettings", .Caption = TRANSLATABLE("TMainWindow", "Se&ttings"), .Button = &TMainWindow::Options},
    {.Name = "GameScores", .Caption = TRANSLATABLE("TMainWindow", "Scor&es"), .OnClick = &TMainWindow::ScoresClick},
    {.Name = "GameLine3", .Caption = "-"},
    {.Name = "GameQuit", .Caption = TRANSLATABLE("TMainWindow", "&Quit"), .ShortCut = {.Standard = TStandardKey::Quit},
     .Button = &TMainWindow::Quit},
}};

// The Players menu, with the game over the network; the window adds the computer's levels of
// strength below the line.
constexpr std::array<TMenuItemDescription<TMainWindow>, 6> PlayersItems{{
    {MENUITEM(TMainWindow, PlayersTwo), .Caption = TRANSLATABLE("TMainWindow", "&Two players"), .GroupIndex = 1, .Checked = true,
     .OnClick = &TMainWindow::PlayersClick},
    {MENUITEM(TMainWindow, PlayersComputer2), .Caption = TRANSLATABLE("TMainWindow", "The computer plays player &2"),
     .GroupIndex = 1, .Enabled = false, .OnClick = &TMainWindow::PlayersClick},
    {MENUITEM(TMainWindow, PlayersComputer1), .Caption = TRANSLATABLE("TMainWindow", "The computer plays player &1"),
     .GroupIndex = 1, .Enabled = false, .OnClick = &TMainWindow::PlayersClick},
    {MENUITEM(TMainWindow, PlayersNetwork), .Caption = TRANSLATABLE("TMainWindow", "Play over the &network…"),
     .OnClick = &TMainWindow::NetworkClick},
    {MENUITEM(TMainWindow, PlayersStopNetwork), .Caption = TRANSLATABLE("TMainWindow", "&Stop playing over the network"),
     .Enabled = false, .OnClick = &TMainWindow::StopNetworkClick},
    {.Name = "PlayersLine", .Caption = "-"},
}};

// Both items run handlers of their own, as no button in the window does the same work. The
// ampersand marks the letter that picks an item while the menu is open, here H and A, so a third
// item needs another letter. It also needs the array's length raised to 3, and its fields written
// in the order used here, because C++ accepts designated initialisers only in the order of the
// members' declaration.
constexpr std::array<TMenuItemDescription<TMainWindow>, 2> HelpItems{{
    {.Name = "HelpHowToPlay", .Caption = TRANSLATABLE("TMainWindow", "&How to play"), .ShortCut = {.Keys = "F1"},
     .OnClick = &TMainWindow::HowToPlayClick},
    {.Name = "HelpAbout", .Caption = TRANSLATABLE("TMainWindow", "&About Glimmora"), .OnClick = &TMainWindow::AboutClick},
}};

// The menu bar from left to right, in the order of the entries. It comes after the item lists
// because it names them; the View menu's list, ViewItems, comes in through an include, so changes
// to that menu are made there. The underlined letters are G, P, V and H, all different, and a
// translation should keep them different, or one letter would stand for two menus. PlayersMenu is
// the one entry made with MENUITEM, which takes the window's class, since the window goes on to
// add the levels of strength to that menu.
constexpr std::array<TMenuDescription<TMainWindow>, 4> Menu{{
    {.Name = "GameMenu", .Caption = TRANSLATABLE("TMainWindow", "&Game"), .Items = GameItems},
    {MENUITEM(TMainWindow, PlayersMenu), .Caption = TRANSLATABLE("TMainWindow", "&Players"), .Items = PlayersItems},
    {.Name = "ViewMenu", .Caption = TRANSLATABLE("TMainWindow", "&View"), .Items = ViewItems},
    {.Name = "HelpMenu", .Caption = TRANSLATABLE("TMainWindow", "&Help"), .Items = HelpItems},
}};
// clang-format on

constexpr std::array<TImage * TMainWindow::*, LayerCount> Layers{
    &TMainWindow::Layer1, &TMainWindow::Layer2, &TMainWindow::Layer3, &TMainWindow::Layer4};

} // namespace

// The four layers as one board: the keyboard's cursor, the lines through a cell, and what a
// screen reader reads. Reached with Tab after the last control.
const TBoardDescription<TMainWindow> CubeDescription{
    .Field = &TMainWindow::Overlay,
    .Pictures = Layers,
    .Side = SideLength,
    .CellPixels = CellPixels,
    .Name = TRANSLATABLE("TMainWindow", "The cube"),
    .PictureName = TRANSLATABLE("TMainWindow", "layer %1"),
    .CellName = TRANSLATABLE("TMainWindow", "layer %1, row %2, column %3: %4"),
    .TabOrder = 15,
    .OnReadCell = &TMainWindow::OverlayReadCell,
    .OnUpdate = &TMainWindow::OverlayUpdate,
};

// Left and Top in the control table count from the corner of this 792 by 553 client area. The last
// layer ends at 611 + 160 = 771 and the hint button at 737 + 34 = 771, which leaves 21 pixels on
// the right, the same as the first layer's Left. A narrower window would break that balance, and
// one lower than 548 would cut into Quit, at 512 + 36. The board is not named here:
// CubeDescription stands on its own, with TabOrder 15 after the controls' 0 to 14. Context must
// stay equal to the first argument of the TRANSLATABLE texts above, under which their translations
// are filed.
const TFormDescription<TMainWindow> MainWindowDescription{
    .Caption = "Glimmora",
    .ClientWidth = 792,
    .ClientHeight = 553,
    .Color = WindowBlue,
    .Font = {Copperplate, clBlack, -16, true},
    .OnCreate = &TMainWindow::FormCreate,
    .OnDestroy = &TMainWindow::FormDestroy,
    .Controls = Controls,
    .Menu = Menu,
    .OnKeyDown = &TMainWindow::FormKeyDown,
    .OnCloseQuery = &TMainWindow::FormCloseQuery,
    .Context = "TMainWindow",
};
