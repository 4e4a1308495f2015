// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardSquares.h"

#include "cube/Cells.h"
#include "game/Globals.h"
#include "vcl/Canvas.h"

// Cuts one cell's square, CellPixels wide and high, out of its layer's picture at the cell's
// origin.
QImage CellSquare(int cell) {
    const LayerPoint origin = CellOrigin(PositionOf(cell));
    return LayerCanvas[LayerOf(cell)]->Image().copy(origin.X, origin.Y, CellPixels, CellPixels);
}
