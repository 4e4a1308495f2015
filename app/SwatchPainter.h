// SPDX-License-Identifier: GPL-3.0-or-later
// The painter of a player's colour swatch, on the settings panel or the side panel.
#pragma once

#include <array>
#include <string>

class TCanvas;
struct TPictureSet;

// Where a swatch is drawn.
enum class TSwatchTarget { SettingsPanel, SidePanel };

class TSwatchPainter {
public:
    // A painter on the drawing surfaces of the two panels, with the window's pieces.
    TSwatchPainter(TCanvas& settingsPanel, TCanvas& sidePanel, const TPictureSet& pictures);

    // Paints the piece of the colour index at (x, y) of the target; every call also repaints
    // the fixed parts of the settings panel (label, double frame, and the names given).
    void Draw(int colour, int x, int y, TSwatchTarget target,
              const std::array<std::string, 2>& names) const;

private:
    TCanvas& settings;
    TCanvas& panel;
    const TPictureSet& pictures;
};
