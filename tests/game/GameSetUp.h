// SPDX-License-Identifier: GPL-3.0-or-later
// Games set up as a saved game would leave them, and the looks their cells should have.
#pragma once

#include "game/Game.h"

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

// A full cube, cell by cell in cell order, in which no line is complete ('x' the first player).
inline constexpr std::string_view DrawnCube =
    "xooooxxxooxoxoxoooxxxxooxxoxoxxoooxooxxooxxxxxoxoxxoxoxxooxooxoo";

// A cube written cell by cell in cell order: 'x' the first player, 'o' the second, '.' or
// '0' empty, another digit its own state; cells left out are empty.
SavedGame SavedCube(std::string_view cube, int turn = 0, std::array<int, 2> colours = {0, 1});

// A new game of Anna and Bela, then this cube loaded into it.
Game GameOf(std::string_view cube, int turn = 0, std::array<int, 2> colours = {0, 1});

// A look: what covers the cell, and the pieces over it, bottom first.
CellLook LookOf(CellPicture beneath, std::initializer_list<int> pieces = {});

// The cube with the cells of a line (an index into the table of lines) set to a mark.
std::string LineOf(std::size_t line, char mark, std::string cube = std::string(64, '.'));
