// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/CellLook.h"

#include <algorithm>

void CellLook::Cover(CellPicture picture) {
    beneath = picture;
    // The defaulted equality compares the unused places too.
    colours.fill(0);
    count = 0;
}

void CellLook::DrawPiece(int colour) {
    const auto drawn = colours.begin() + count;
    const auto earlier = std::find(colours.begin(), drawn, colour);
    // Redrawing 3 over 3, 5 leaves 5, and the append then gives 5, 3.
    if (earlier != drawn) {
        std::move(earlier + 1, drawn, earlier);
        --count;
    }
    // Without repeats, colours 0..9 fit the ten places.
    colours[count++] = static_cast<std::int8_t>(colour);
    std::fill(colours.begin() + count, colours.end(), 0);
}
