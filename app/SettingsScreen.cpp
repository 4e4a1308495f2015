// SPDX-License-Identifier: GPL-3.0-or-later
// The settings screen: opening and leaving it, the colour buttons, the help switch, "?".
#include "app/Colours.h"
#include "app/TOptions.h"
#include "app/Unit1.h"
#include "cube/ColourSteps.h"
#include "game/GameState.h"
#include "game/Globals.h"
#include "game/THra.h"
#include "vcl/Canvas.h"

namespace {

// Where each player's swatch sits on the settings panel.
constexpr int SwatchTop = 120;
constexpr int Swatch1Left = 150;
constexpr int Swatch2Left = 320;

// Steps a player's colour away from the other's and shows the new one on the panel.
void StepColour(std::int32_t& colour, int other, int (*step)(int, int), TOptions& swatch,
                int left) {
    colour = step(colour, other);
    swatch.Draw(colour, left, SwatchTop, SettingsPanel);
}

} // namespace

void TForm1::OptionsClick(TObject*) {
    Image8->Hide();
    Player1Name = Edit1->Text();
    Player2Name = Edit2->Text();
    Image6->Show();
    Start->SetEnabled(false);
    Quit->SetEnabled(false);
    Exit->SetEnabled(true);
    Exit->Show();
    for (TEdit* edit : {Edit1, Edit2}) {
        edit->SetEnabled(false);
        edit->Hide();
    }
    for (TButton* button : {Button1, Button2, Button3, Button4}) button->Show();
    for (TButton* button : {Button1, Button2, Button3, Button4}) button->SetEnabled(true);
    Image5->Hide();
    for (TRadioButton* radio : {RadioButton1, RadioButton2}) {
        radio->Show();
        radio->SetEnabled(true);
    }
    SettingsCanvas->Font.Name = "Arial";
    SettingsCanvas->Font.Color = WindowBlue;
    SettingsCanvas->Font.Height = 40;
    SettingsCanvas->TextOut(145, 35, "Game settings");
    Swatch1->Draw(GameState.Player1Color, Swatch1Left, SwatchTop, SettingsPanel);
    Swatch2->Draw(GameState.Player2Color, Swatch2Left, SwatchTop, SettingsPanel);
    Options->SetEnabled(false);
    Image9->Hide();
    AfterCommand();
}

void TForm1::ExitClick(TObject*) {
    Options->SetEnabled(true);
    Image8->Show();
    Image6->Hide();
    for (TControl* control : std::initializer_list<TControl*>{Start, Quit, Edit1, Edit2}) {
        control->SetEnabled(true);
        control->Show();
    }
    Exit->Hide();
    Exit->SetEnabled(false);
    for (TButton* button : {Button1, Button2, Button3, Button4}) button->Hide();
    for (TButton* button : {Button1, Button2, Button3, Button4}) button->SetEnabled(false);
    Image5->Show();
    for (TRadioButton* radio : {RadioButton1, RadioButton2}) {
        radio->Hide();
        radio->SetEnabled(false);
    }
    AfterCommand();
}

void TForm1::Button1Click(TObject*) {
    StepColour(GameState.Player1Color, GameState.Player2Color, ColourUp, *Swatch1, Swatch1Left);
}

void TForm1::Button2Click(TObject*) {
    StepColour(GameState.Player1Color, GameState.Player2Color, ColourDown, *Swatch1, Swatch1Left);
}

void TForm1::Button3Click(TObject*) {
    StepColour(GameState.Player2Color, GameState.Player1Color, ColourUp, *Swatch2, Swatch2Left);
}

void TForm1::Button4Click(TObject*) {
    StepColour(GameState.Player2Color, GameState.Player1Color, ColourDown, *Swatch2, Swatch2Left);
}

// The radio buttons run these when they become selected; the other one is cleared then.
void TForm1::RadioButton1Click(TObject*) {
    GameState.HelpOn = 0;
    GameState.HintsShown = 0;
}

void TForm1::RadioButton2Click(TObject*) {
    GameState.HelpOn = 1;
    GameState.HintsShown = 1;
}

void TForm1::Button5Click(TObject*) {
    GameState.HintsShown = 1;
    Board->Hint();
}
