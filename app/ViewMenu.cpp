// SPDX-License-Identifier: GPL-3.0-or-later
// The View menu: the lines through a cell, and the mark of the last move, which by default
// shows in games against the computer only. The choices last between runs.
#include "app/ViewMenu.h"

#include "cube/Translatable.h"

// clang-format off
namespace {

constexpr std::array<TMenuItemDescription<TMainWindow>, 3> MarkItems{{
    {MENUITEM(TMainWindow, ViewMarkAutomatic), .Caption = TRANSLATABLE("TMainWindow", "&Automatic"), .GroupIndex = 1,
     .Checked = true, .OnClick = &TMainWindow::ViewMarkClick},
    {MENUITEM(TMainWindow, ViewMarkOn), .Caption = TRANSLATABLE("TMainWindow", "O&n"), .GroupIndex = 1,
     .OnClick = &TMainWindow::ViewMarkClick},
    {MENUITEM(TMainWindow, ViewMarkOff), .Caption = TRANSLATABLE("TMainWindow", "O&ff"), .GroupIndex = 1,
     .OnClick = &TMainWindow::ViewMarkClick},
}};

} // namespace

const std::array<TMenuItemDescription<TMainWindow>, 2> ViewItems{{
    {MENUITEM(TMainWindow, ViewLines), .Caption = TRANSLATABLE("TMainWindow", "Show the &lines through a cell"), .AutoCheck = true,
     .OnClick = &TMainWindow::ViewLinesClick},
    {.Name = "ViewMark", .Caption = TRANSLATABLE("TMainWindow", "&Mark the last move"), .Items = MarkItems},
}};
// clang-format on

namespace {

// How the choices are stored; the mark's by the place of its item in MarkItems.
constexpr const char* LinesKey = "LinesThroughACell";
constexpr const char* MarkKey = "MarkTheLastMove";
constexpr std::array<const char*, 3> MarkValues{"Automatic", "On", "Off"};

} // namespace

void TMainWindow::RestoreView() {
    ViewLines->SetChecked(Settings.ReadString(LinesKey, "Off") == "On");
    const std::string mark = Settings.ReadString(MarkKey, MarkValues[0]);
    const std::array<TMenuItem*, 3> items = MarkChoices();
    for (std::size_t k = 0; k < items.size(); ++k)
        if (mark == MarkValues[k]) items[k]->SetChecked(true);
}

// The check mark holds the choice; the board's update after the handler draws it.
void TMainWindow::ViewLinesClick(TObject*) {
    Settings.WriteString(LinesKey, ViewLines->Checked() ? "On" : "Off");
}

void TMainWindow::ViewMarkClick(TObject* Sender) {
    const std::array<TMenuItem*, 3> items = MarkChoices();
    for (std::size_t k = 0; k < items.size(); ++k)
        if (Sender == items[k]) Settings.WriteString(MarkKey, MarkValues[k]);
}

// On, or Automatic in a game against the computer: the cell of the last move of the game on
// the layers, while they show.
int TMainWindow::MarkedCell() const {
    const bool shown = ViewMarkOn->Checked() ||
                       (ViewMarkAutomatic->Checked() && play.ComputerPlayer().has_value());
    const std::vector<int>& moves = play.History().Moves();
    if (!shown || moves.empty() || !LayersShown(play.CurrentScreen().Shown)) return -1;
    return moves.back();
}
