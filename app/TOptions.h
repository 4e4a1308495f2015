// SPDX-License-Identifier: GPL-3.0-or-later
// The painter of a player's colour swatch, on the settings panel or the side panel.
#pragma once

// Where a swatch is drawn.
enum TSwatchTarget { SettingsPanel = 0, SidePanel = 1 };

class TOptions {
public:
    // Paints the piece of the colour index at (x, y) of the target; every call also repaints
    // the fixed parts of the settings panel (label, double frame, names).
    void Draw(int colour, int x, int y, TSwatchTarget target);
};

extern TOptions* Swatch1;
extern TOptions* Swatch2;
