// SPDX-License-Identifier: GPL-3.0-or-later
// The installed face that stands in for a face the window names.
#pragma once

#include <string>

struct TFontFace {
    std::string Family;
    bool SmallCaps = false;
    // The face that has the characters Family lacks, the Cyrillic letters among them.
    std::string Fallback;
};

// Maps the window's Windows faces to the closest free faces installed with the game; any
// other name is passed through unchanged.
TFontFace InstalledFace(const std::string& name);
