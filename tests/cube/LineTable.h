// SPDX-License-Identifier: GPL-3.0-or-later
// The cube's 76 lines as the result test must walk them: in this order, each with its
// cells in test and highlight order, written out cell by cell from the game's rules.
#pragma once

#include "cube/Lines.h"

#include <array>

// Gives the tests a hand-written reference to hold the game's own line list against, so that an
// error in how that list is made cannot slip into the expected values too. Cells are written as
// layer and position pairs, four to a line, and the lines form one constant array. The tests walk
// that array by index, compare family and cells with the game's entry at the same index, and fill
// single lines from it to see which index the result rule reports. An overload at the end turns a
// pair into the cell number that the game's functions and cell states use.
struct LayerPos {
    // Runs from 0 to 3 and comes first in the braces, so {2, 5} is position 5 of layer 2; swapping
    // the two numbers still compiles but names another cell or none.
    int Layer;
    // Runs from 0 to 15 along the rows of a layer, as 4 x row + column: position 9 is row 2,
    // column 1.
    int Pos;
};

// An aggregate filled by braces in field order, so a change to the order of the fields means
// changing every row of the table.
struct ExpectedLine {
    // Used in failure messages and not as a key, since names repeat: the four body diagonals share
    // one. The tests' trace puts the line's number, index + 1, in front to tell them apart.
    const char* Name;
    // Must equal the family of the game's line at the same index.
    LineFamily Family;
    // Order counts here, as the test compares cell by cell. In each row of the table the cell
    // numbers rise: the body diagonal from {0, 12} gives 12, 25, 38, 51.
    std::array<LayerPos, 4> Cells;
};

namespace expected_lines_detail {
using enum LineFamily;
} // namespace expected_lines_detail

// clang-format off
inline constexpr std::array<ExpectedLine, 76> ExpectedLines = [] {
    using namespace expected_lines_detail;
    // A row's place is its meaning: pillars take indices 0 to 15, then come the other lines with a
    // cell in layer 0, then the rows, columns and diagonals of layers 1 to 3. Row 1 of layer 0
    // sits at 28 and the last column at 75, and tests name such indices directly, so moving a row
    // breaks them. A row too many fails to compile, but a missing one would leave a zeroed entry
    // with a null name at the end.
    return std::array<ExpectedLine, 76>{{
        {"pillar 0", Pillar, {{{0, 0}, {1, 0}, {2, 0}, {3, 0}}}},
        {"pillar 1", Pillar, {{{0, 1}, {1, 1}, {2, 1}, {3, 1}}}},
        {"pillar 2", Pillar, {{{0, 2}, {1, 2}, {2, 2}, {3, 2}}}},
        {"pillar 3", Pillar, {{{0, 3}, {1, 3}, {2, 3}, {3, 3}}}},
        {"pillar 4", Pillar, {{{0, 4}, {1, 4}, {2, 4}, {3, 4}}}},
        {"pillar 5", Pillar, {{{0, 5}, {1, 5}, {2, 5}, {3, 5}}}},
        {"pillar 6", Pillar, {{{0, 6}, {1, 6}, {2, 6}, {3, 6}}}},
        {"pillar 7", Pillar, {{{0, 7}, {1, 7}, {2, 7}, {3, 7}}}},
        {"pillar 8", Pillar, {{{0, 8}, {1, 8}, {2, 8}, {3, 8}}}},
        {"pillar 9", Pillar, {{{0, 9}, {1, 9}, {2, 9}, {3, 9}}}},
        {"pillar 10", Pillar, {{{0, 10}, {1, 10}, {2, 10}, {3, 10}}}},
        {"pillar 11", Pillar, {{{0, 11}, {1, 11}, {2, 11}, {3, 11}}}},
        {"pillar 12", Pillar, {{{0, 12}, {1, 12}, {2, 12}, {3, 12}}}},
        {"pillar 13", Pillar, {{{0, 13}, {1, 13}, {2, 13}, {3, 13}}}},
        {"pillar 14", Pillar, {{{0, 14}, {1, 14}, {2, 14}, {3, 14}}}},
        {"pillar 15", Pillar, {{{0, 15}, {1, 15}, {2, 15}, {3, 15}}}},
        {"row 0 of layer 0", Row, {{{0, 0}, {0, 1}, {0, 2}, {0, 3}}}},
        {"column 0 of layer 0", Column, {{{0, 0}, {0, 4}, {0, 8}, {0, 12}}}},
        {"row-plane diagonal, row 0", RowPlaneDiagonal, {{{0, 0}, {1, 1}, {2, 2}, {3, 3}}}},
        {"column-plane diagonal, column 0", ColumnPlaneDiagonal, {{{0, 0}, {1, 4}, {2, 8}, {3, 12}}}},
        {"diagonal of layer 0", LayerDiagonal, {{{0, 0}, {0, 5}, {0, 10}, {0, 15}}}},
        {"diagonal of layer 0", LayerDiagonal, {{{0, 3}, {0, 6}, {0, 9}, {0, 12}}}},
        {"body diagonal", BodyDiagonal, {{{0, 0}, {1, 5}, {2, 10}, {3, 15}}}},
        {"body diagonal", BodyDiagonal, {{{0, 3}, {1, 6}, {2, 9}, {3, 12}}}},
        {"row-plane diagonal, row 0", RowPlaneDiagonal, {{{0, 3}, {1, 2}, {2, 1}, {3, 0}}}},
        {"column-plane diagonal, column 0", ColumnPlaneDiagonal, {{{0, 12}, {1, 8}, {2, 4}, {3, 0}}}},
        {"body diagonal", BodyDiagonal, {{{0, 15}, {1, 10}, {2, 5}, {3, 0}}}},
        {"body diagonal", BodyDiagonal, {{{0, 12}, {1, 9}, {2, 6}, {3, 3}}}},
        {"row 1 of layer 0", Row, {{{0, 4}, {0, 5}, {0, 6}, {0, 7}}}},
        {"column 1 of layer 0", Column, {{{0, 1}, {0, 5}, {0, 9}, {0, 13}}}},
        {"row-plane diagonal, row 1", RowPlaneDiagonal, {{{0, 4}, {1, 5}, {2, 6}, {3, 7}}}},
        {"column-plane diagonal, column 1", ColumnPlaneDiagonal, {{{0, 1}, {1, 5}, {2, 9}, {3, 13}}}},
        {"row-plane diagonal, row 1", RowPlaneDiagonal, {{{0, 7}, {1, 6}, {2, 5}, {3, 4}}}},
        {"column-plane diagonal, column 1", ColumnPlaneDiagonal, {{{0, 13}, {1, 9}, {2, 5}, {3, 1}}}},
        {"row 2 of layer 0", Row, {{{0, 8}, {0, 9}, {0, 10}, {0, 11}}}},
        {"column 2 of layer 0", Column, {{{0, 2}, {0, 6}, {0, 10}, {0, 14}}}},
        {"row-plane diagonal, row 2", RowPlaneDiagonal, {{{0, 8}, {1, 9}, {2, 10}, {3, 11}}}},
        {"column-plane diagonal, column 2", ColumnPlaneDiagonal, {{{0, 2}, {1, 6}, {2, 10}, {3, 14}}}},
        {"row-plane diagonal, row 2", RowPlaneDiagonal, {{{0, 11}, {1, 10}, {2, 9}, {3, 8}}}},
        {"column-plane diagonal, column 2", ColumnPlaneDiagonal, {{{0, 14}, {1, 10}, {2, 6}, {3, 2}}}},
        {"row 3 of layer 0", Row, {{{0, 12}, {0, 13}, {0, 14}, {0, 15}}}},
        {"column 3 of layer 0", Column, {{{0, 3}, {0, 7}, {0, 11}, {0, 15}}}},
        {"row-plane diagonal, row 3", RowPlaneDiagonal, {{{0, 12}, {1, 13}, {2, 14}, {3, 15}}}},
        {"column-plane diagonal, column 3", ColumnPlaneDiagonal, {{{0, 3}, {1, 7}, {2, 11}, {3, 15}}}},
        {"row-plane diagonal, row 3", RowPlaneDiagonal, {{{0, 15}, {1, 14}, {2, 13}, {3, 12}}}},
        {"column-plane diagonal, column 3", ColumnPlaneDiagonal, {{{0, 15}, {1, 11}, {2, 7}, {3, 3}}}},
        {"row 0 of layer 1", Row, {{{1, 0}, {1, 1}, {1, 2}, {1, 3}}}},
        {"column 0 of layer 1", Column, {{{1, 0}, {1, 4}, {1, 8}, {1, 12}}}},
        {"diagonal of layer 1", LayerDiagonal, {{{1, 0}, {1, 5}, {1, 10}, {1, 15}}}},
        {"diagonal of layer 1", LayerDiagonal, {{{1, 3}, {1, 6}, {1, 9}, {1, 12}}}},
        {"row 1 of layer 1", Row, {{{1, 4}, {1, 5}, {1, 6}, {1, 7}}}},
        {"column 1 of layer 1", Column, {{{1, 1}, {1, 5}, {1, 9}, {1, 13}}}},
        {"row 2 of layer 1", Row, {{{1, 8}, {1, 9}, {1, 10}, {1, 11}}}},
        {"column 2 of layer 1", Column, {{{1, 2}, {1, 6}, {1, 10}, {1, 14}}}},
        {"row 3 of layer 1", Row, {{{1, 12}, {1, 13}, {1, 14}, {1, 15}}}},
        {"column 3 of layer 1", Column, {{{1, 3}, {1, 7}, {1, 11}, {1, 15}}}},
        {"row 0 of layer 2", Row, {{{2, 0}, {2, 1}, {2, 2}, {2, 3}}}},
        {"column 0 of layer 2", Column, {{{2, 0}, {2, 4}, {2, 8}, {2, 12}}}},
        {"diagonal of layer 2", LayerDiagonal, {{{2, 0}, {2, 5}, {2, 10}, {2, 15}}}},
        {"diagonal of layer 2", LayerDiagonal, {{{2, 3}, {2, 6}, {2, 9}, {2, 12}}}},
        {"row 1 of layer 2", Row, {{{2, 4}, {2, 5}, {2, 6}, {2, 7}}}},
        {"column 1 of layer 2", Column, {{{2, 1}, {2, 5}, {2, 9}, {2, 13}}}},
        {"row 2 of layer 2", Row, {{{2, 8}, {2, 9}, {2, 10}, {2, 11}}}},
        {"column 2 of layer 2", Column, {{{2, 2}, {2, 6}, {2, 10}, {2, 14}}}},
        {"row 3 of layer 2", Row, {{{2, 12}, {2, 13}, {2, 14}, {2, 15}}}},
        {"column 3 of layer 2", Column, {{{2, 3}, {2, 7}, {2, 11}, {2, 15}}}},
        {"row 0 of layer 3", Row, {{{3, 0}, {3, 1}, {3, 2}, {3, 3}}}},
        {"column 0 of layer 3", Column, {{{3, 0}, {3, 4}, {3, 8}, {3, 12}}}},
        {"diagonal of layer 3", LayerDiagonal, {{{3, 0}, {3, 5}, {3, 10}, {3, 15}}}},
        {"diagonal of layer 3", LayerDiagonal, {{{3, 3}, {3, 6}, {3, 9}, {3, 12}}}},
        {"row 1 of layer 3", Row, {{{3, 4}, {3, 5}, {3, 6}, {3, 7}}}},
        {"column 1 of layer 3", Column, {{{3, 1}, {3, 5}, {3, 9}, {3, 13}}}},
        {"row 2 of layer 3", Row, {{{3, 8}, {3, 9}, {3, 10}, {3, 11}}}},
        {"column 2 of layer 3", Column, {{{3, 2}, {3, 6}, {3, 10}, {3, 14}}}},
        {"row 3 of layer 3", Row, {{{3, 12}, {3, 13}, {3, 14}, {3, 15}}}},
        {"column 3 of layer 3", Column, {{{3, 3}, {3, 7}, {3, 11}, {3, 15}}}},
    }};
}();
// clang-format on

// The index of a cell of the table in cell order.
constexpr int CellIndex(LayerPos cell) {
    // Passes on to the overload taking two numbers, so the numbering rule stays in one place: {2,
    // 5} becomes 16 x 2 + 5 = 37.
    return CellIndex(cell.Layer, cell.Pos);
}
