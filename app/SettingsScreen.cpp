// SPDX-License-Identifier: GPL-3.0-or-later
// The settings screen: opening and leaving it, the colour buttons, the help switch, "?".
#include "app/Colours.h"
#include "app/Unit1.h"
#include "vcl/Canvas.h"

namespace {

// Where each player's swatch sits on the settings panel.
constexpr int SwatchTop = 120;

int SwatchLeft(Player player) {
    return player == Player::First ? 150 : 320;
}

} // namespace

void TForm1::OptionsClick(TObject*) {
    play.OpenSettings();
}

void TForm1::ExitClick(TObject*) {
    play.LeaveSettings();
}

void TForm1::PaintSettingsPanel() {
    TCanvas* settings = SettingsPanel->Canvas();
    settings->Font.Name = "Arial";
    settings->Font.Color = WindowBlue;
    settings->Font.Height = 40;
    settings->TextOut(145, 35, "Game settings");
    DrawSettingsSwatch(Player::First);
    DrawSettingsSwatch(Player::Second);
}

void TForm1::DrawSettingsSwatch(Player player) {
    DrawSwatch(player, SwatchLeft(player), SwatchTop, TSwatchTarget::SettingsPanel);
}

void TForm1::Colour1UpClick(TObject*) {
    play.StepColour(Player::First, ColourStep::Up);
}

void TForm1::Colour1DownClick(TObject*) {
    play.StepColour(Player::First, ColourStep::Down);
}

void TForm1::Colour2UpClick(TObject*) {
    play.StepColour(Player::Second, ColourStep::Up);
}

void TForm1::Colour2DownClick(TObject*) {
    play.StepColour(Player::Second, ColourStep::Down);
}

// The radio buttons run these when they become selected; the other one is cleared then.
void TForm1::HelpOffClick(TObject*) {
    play.SetHelp(false);
}

void TForm1::HelpOnClick(TObject*) {
    play.SetHelp(true);
}

void TForm1::HintClick(TObject*) {
    play.AskForHints();
}
