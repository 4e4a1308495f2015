// SPDX-License-Identifier: GPL-3.0-or-later
// The settings screen: opening and leaving it, the colour buttons, the help switch, "?".
#include "app/Colours.h"
#include "app/MainWindow.h"
#include "vcl/Canvas.h"
#include "vcl/Translate.h"

namespace {

// Where each player's swatch sits on the settings panel.
constexpr int SwatchTop = 120;

int SwatchLeft(Player player) {
    return player == Player::First ? 150 : 320;
}

} // namespace

void TMainWindow::OptionsClick(TObject*) {
    play.OpenSettings();
    RememberNames();
}

void TMainWindow::ExitClick(TObject*) {
    play.LeaveSettings();
}

void TMainWindow::PaintSettingsPanel() {
    TCanvas* settings = SettingsPanel->Canvas();
    settings->Font.Name = "Arial";
    settings->Font.Color = WindowBlue;
    settings->Font.Height = 40;
    settings->TextOut(145, 35, Translate("TMainWindow", "Game settings"));
    DrawSettingsSwatch(Player::First);
    DrawSettingsSwatch(Player::Second);
}

void TMainWindow::DrawSettingsSwatch(Player player) {
    DrawSwatch(player, SwatchLeft(player), SwatchTop, TSwatchTarget::SettingsPanel);
}

void TMainWindow::Colour1UpClick(TObject*) {
    play.StepColour(Player::First, ColourStep::Up);
}

void TMainWindow::Colour1DownClick(TObject*) {
    play.StepColour(Player::First, ColourStep::Down);
}

void TMainWindow::Colour2UpClick(TObject*) {
    play.StepColour(Player::Second, ColourStep::Up);
}

void TMainWindow::Colour2DownClick(TObject*) {
    play.StepColour(Player::Second, ColourStep::Down);
}

// The radio buttons run these when they become selected; the other one is cleared then.
void TMainWindow::HelpOffClick(TObject*) {
    play.SetHelp(false);
    RememberHelp(false);
}

void TMainWindow::HelpOnClick(TObject*) {
    play.SetHelp(true);
    RememberHelp(true);
}

void TMainWindow::HintClick(TObject*) {
    play.AskForHints();
}
