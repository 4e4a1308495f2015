// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SwatchPainter.h"

#include "app/Colours.h"
#include "app/Pictures.h"
#include "vcl/Canvas.h"
#include "vcl/Translate.h"

// Paints a swatch through references to two canvases and a picture set, which the painter does not
// own and which must outlive it. Draw sets the font and brush it needs on the settings canvas at
// each call, so calls do not depend on one another.
TSwatchPainter::TSwatchPainter(TCanvas& settingsPanel, TCanvas& sidePanel,
                               const TPictureSet& pictures)
    : settings(settingsPanel), panel(sidePanel), pictures(pictures) {}

void TSwatchPainter::Draw(int colour, int x, int y, TSwatchTarget target,
                          const std::array<std::string, 2>& names) const {
    settings.Font.Height = 25;
    settings.Font.Color = WindowBlue;
    settings.Font.Name = "Copperplate Gothic Light";
    settings.Brush.Color = clWhite;
    settings.TextOut(80, 220, Translate("TMainWindow", "The computer help "));
    // The frames come before the names, because a rectangle is filled with the brush and would
    // cover them.
    settings.Rectangle(90, 165, 423, 200);
    settings.Font.Name = "Comic Sans MS";
    settings.Rectangle(93, 168, 420, 197);
    settings.TextOut(135, 170, names[0]);
    settings.TextOut(300, 170, names[1]);
    settings.Brush.Color = clWhite;
    if (target == TSwatchTarget::SettingsPanel) settings.Rectangle(x, y, x + 40, y + 40);
    (target == TSwatchTarget::SettingsPanel ? settings : panel)
        .Draw(x, y, *pictures.Pieces[colour]);
}
