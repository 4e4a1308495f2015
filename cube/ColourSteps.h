// SPDX-License-Identifier: GPL-3.0-or-later
// Stepping a player's piece colour through the ten colours, never onto the other's.
#pragma once

// One colour up from c, wrapping 9 to 0; two when one up is the other player's colour o.
constexpr int ColourUp(int c, int o) {
    const int n = (c + 1) % 10;
    return n == o ? (c + 2) % 10 : n;
}

// One colour down from c, wrapping 0 to 9; two when one down is the other player's colour o.
constexpr int ColourDown(int c, int o) {
    const int n = (c + 9) % 10;
    return n == o ? (c + 8) % 10 : n;
}
