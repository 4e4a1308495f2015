// SPDX-License-Identifier: GPL-3.0-or-later
// Saved games for the controller's tests, written cell by cell.
#pragma once

#include "game/SavedGame.h"

#include <string_view>

// A full cube in which no line is complete ('x' the first player).
inline constexpr std::string_view DrawnCube =
    "xooooxxxooxoxoxoooxxxxooxxoxoxxoooxooxxooxxxxxoxoxxoxoxxooxooxoo";

// A saved game of a cube written cell by cell: 'x', 'o' and '.', with colours 0 and 1.
SavedGame Saved(std::string_view cube, int turn = 0);
