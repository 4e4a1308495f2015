// SPDX-License-Identifier: GPL-3.0-or-later
// The rules as pure functions over the states of the 64 cells, in cell order.
#pragma once

#include "cube/Cells.h"

#include <cstdint>

// The index into Lines of the first line whose four cells hold one player's pieces; -1 when
// there is none. A loaded game's other digits complete no line.
int FirstCompleteLine(const CellStates& states);

// The completion cells: bit k is set when cell k is empty and the other three cells of one
// of its lines hold one player's pieces.
std::uint64_t CompletionCells(const CellStates& states);
