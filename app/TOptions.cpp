// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TOptions.h"

#include "app/Colours.h"

#include "game/Globals.h"
#include "vcl/Canvas.h"

// Paints swatches through the global canvases, names and piece pictures, which must be set before
// the first Draw. The two objects hold no state of their own, so the colour and place come wholly
// from the arguments.
TOptions* Swatch1 = nullptr;
TOptions* Swatch2 = nullptr;

void TOptions::Draw(int colour, int x, int y, TSwatchTarget target) {
    TCanvas* settings = SettingsCanvas;
    settings->Font.Height = 25;
    settings->Font.Color = WindowBlue;
    settings->Font.Name = "Copperplate Gothic Light";
    settings->Brush.Color = clWhite;
    settings->TextOut(80, 220, "The computer help ");
    settings->Rectangle(90, 165, 423, 200);
    settings->Font.Name = "Comic Sans MS";
    settings->Rectangle(93, 168, 420, 197);
    settings->TextOut(135, 170, Player1Name);
    settings->TextOut(300, 170, Player2Name);
    settings->Brush.Color = clWhite;
    // Clears a 40 by 40 square under the piece: at (150, 120) it reaches to (190, 160).
    if (target == SettingsPanel) settings->Rectangle(x, y, x + 40, y + 40);
    (target == SettingsPanel ? settings : PanelCanvas)->Draw(x, y, *PiecePictures[colour]);
}
