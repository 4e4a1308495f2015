// SPDX-License-Identifier: GPL-3.0-or-later
// Whole games for the window tests: cells (16 x layer + position) in the order they are
// played, player 1 first.
#pragma once

#include <string_view>
#include <vector>

// Player 1 takes the cube's body diagonal 0, 21, 42, 63 with the seventh move.
std::vector<int> WinningGame();

// Every cell of the cube, player 1's cells and player 2's in cell order, taken in turns;
// no line is complete at any point, so the last move makes a draw.
std::vector<int> DrawnGame();

// The cube that game ends in, as a saved "abc.txt" holds it: 64 digits, 1 and 2.
std::string_view DrawnCells();
