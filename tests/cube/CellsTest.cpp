// SPDX-License-Identifier: GPL-3.0-or-later
// The cube's vocabulary: cell numbers, layers and positions, origins and presses.
#include "cube/Cells.h"

#include <gtest/gtest.h>
#include <string>

// A cell's number is 16 x layer + position, and its layer and position come back from it.
TEST(Cells, NumberLayerByLayerAndBack) {
    struct Case {
        int Layer, Position, Cell;
    };
    for (const Case& c : {Case{0, 0, 0}, {0, 15, 15}, {1, 0, 16}, {2, 5, 37}, {3, 15, 63}}) {
        SCOPED_TRACE("layer " + std::to_string(c.Layer) + ", position " +
                     std::to_string(c.Position));
        EXPECT_EQ(CellIndex(c.Layer, c.Position), c.Cell);
        EXPECT_EQ(LayerOf(c.Cell), c.Layer);
        EXPECT_EQ(PositionOf(c.Cell), c.Position);
    }
    for (int cell = 0; cell < CellCount; ++cell)
        EXPECT_EQ(CellIndex(LayerOf(cell), PositionOf(cell)), cell) << cell;
}

// Positions run along the rows: row = position div 4, column = position mod 4.
TEST(Cells, PositionsRunAlongTheRows) {
    struct Case {
        int Position, Row, Column;
    };
    for (const Case& c : {Case{0, 0, 0}, {3, 0, 3}, {4, 1, 0}, {9, 2, 1}, {15, 3, 3}}) {
        SCOPED_TRACE("position " + std::to_string(c.Position));
        EXPECT_EQ(RowOf(c.Position), c.Row);
        EXPECT_EQ(ColumnOf(c.Position), c.Column);
        EXPECT_EQ(PositionAt(c.Row, c.Column), c.Position);
    }
}

// A position's square starts at (column x 40, row x 40) of its layer, and every pixel of that
// square is under the position; the neighbouring pixels are not.
TEST(Cells, PressesFindTheSquareTheyFallIn) {
    EXPECT_EQ(PositionUnder(39, 39), 0);
    EXPECT_EQ(PositionUnder(40, 39), 1);
    EXPECT_EQ(PositionUnder(39, 40), 4);
    EXPECT_EQ(PositionUnder(159, 159), 15);
    EXPECT_EQ(CellOrigin(0), (LayerPoint{0, 0}));
    EXPECT_EQ(CellOrigin(6), (LayerPoint{80, 40}));
    EXPECT_EQ(CellOrigin(15), (LayerPoint{120, 120}));
    for (int position = 0; position < PositionCount; ++position) {
        const LayerPoint origin = CellOrigin(position);
        const int last = CellPixels - 1;
        EXPECT_EQ(PositionUnder(origin.X, origin.Y), position);
        EXPECT_EQ(PositionUnder(origin.X + last, origin.Y + last), position);
    }
    EXPECT_EQ(LayerPixels, 160);
    EXPECT_EQ(CellCount, 64);
}
