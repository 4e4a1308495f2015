// SPDX-License-Identifier: GPL-3.0-or-later
// The 76 straight lines of four cells of the 4 x 4 x 4 cube, once, in the order in which
// the result test walks them, each with its cells in test and highlight order.
#pragma once

#include "cube/Cells.h"

#include <algorithm>
#include <array>
#include <cstdint>

// A family says which coordinates change along the line: the layer alone for Pillar, the column
// alone for Row, the row alone for Column, row and column for LayerDiagonal, layer and column for
// RowPlaneDiagonal, layer and row for ColumnPlaneDiagonal, and all three for BodyDiagonal. That
// makes 3 * 16 + 3 * 8 + 4 = 76 lines.
enum class LineFamily {
    Pillar,
    Row,
    Column,
    LayerDiagonal,
    RowPlaneDiagonal,
    ColumnPlaneDiagonal,
    BodyDiagonal
};

struct Line {
    LineFamily Family;
    // Cells by their index in cell order.
    std::array<int, SideLength> Cells;
};

namespace lines_detail {

// The table's short name for a cell.
constexpr int C(int layer, int pos) {
    return CellIndex(layer, pos);
}

using enum LineFamily;

} // namespace lines_detail

// First come the 16 pillars, then the 30 other lines that touch layer 0, then the 10 flat lines of
// each of layers 1, 2 and 3. The check at the end of the header compares sorted copies, so it does
// not notice rows that change places or a line written backwards; whoever edits the table must
// keep the order.
constexpr std::array<Line, 76> Lines = [] {
    using namespace lines_detail;
    // A row too many does not compile. A row too few does, leaving a last Line of zeroes, but its
    // four equal cells have no moving coordinate, so the static_assert below rejects it.
    return std::array<Line, 76>{{
        {Pillar, {C(0, 0), C(1, 0), C(2, 0), C(3, 0)}},
        {Pillar, {C(0, 1), C(1, 1), C(2, 1), C(3, 1)}},
        {Pillar, {C(0, 2), C(1, 2), C(2, 2), C(3, 2)}},
        {Pillar, {C(0, 3), C(1, 3), C(2, 3), C(3, 3)}},
        {Pillar, {C(0, 4), C(1, 4), C(2, 4), C(3, 4)}},
        {Pillar, {C(0, 5), C(1, 5), C(2, 5), C(3, 5)}},
        {Pillar, {C(0, 6), C(1, 6), C(2, 6), C(3, 6)}},
        {Pillar, {C(0, 7), C(1, 7), C(2, 7), C(3, 7)}},
        {Pillar, {C(0, 8), C(1, 8), C(2, 8), C(3, 8)}},
        {Pillar, {C(0, 9), C(1, 9), C(2, 9), C(3, 9)}},
        {Pillar, {C(0, 10), C(1, 10), C(2, 10), C(3, 10)}},
        {Pillar, {C(0, 11), C(1, 11), C(2, 11), C(3, 11)}},
        {Pillar, {C(0, 12), C(1, 12), C(2, 12), C(3, 12)}},
        {Pillar, {C(0, 13), C(1, 13), C(2, 13), C(3, 13)}},
        {Pillar, {C(0, 14), C(1, 14), C(2, 14), C(3, 14)}},
        {Pillar, {C(0, 15), C(1, 15), C(2, 15), C(3, 15)}},
        {Row, {C(0, 0), C(0, 1), C(0, 2), C(0, 3)}},
        {Column, {C(0, 0), C(0, 4), C(0, 8), C(0, 12)}},
        {RowPlaneDiagonal, {C(0, 0), C(1, 1), C(2, 2), C(3, 3)}},
        {ColumnPlaneDiagonal, {C(0, 0), C(1, 4), C(2, 8), C(3, 12)}},
        {LayerDiagonal, {C(0, 0), C(0, 5), C(0, 10), C(0, 15)}},
        {LayerDiagonal, {C(0, 3), C(0, 6), C(0, 9), C(0, 12)}},
        {BodyDiagonal, {C(0, 0), C(1, 5), C(2, 10), C(3, 15)}},
        {BodyDiagonal, {C(0, 3), C(1, 6), C(2, 9), C(3, 12)}},
        {RowPlaneDiagonal, {C(0, 3), C(1, 2), C(2, 1), C(3, 0)}},
        {ColumnPlaneDiagonal, {C(0, 12), C(1, 8), C(2, 4), C(3, 0)}},
        {BodyDiagonal, {C(0, 15), C(1, 10), C(2, 5), C(3, 0)}},
        {BodyDiagonal, {C(0, 12), C(1, 9), C(2, 6), C(3, 3)}},
        {Row, {C(0, 4), C(0, 5), C(0, 6), C(0, 7)}},
        {Column, {C(0, 1), C(0, 5), C(0, 9), C(0, 13)}},
        {RowPlaneDiagonal, {C(0, 4), C(1, 5), C(2, 6), C(3, 7)}},
        {ColumnPlaneDiagonal, {C(0, 1), C(1, 5), C(2, 9), C(3, 13)}},
        {RowPlaneDiagonal, {C(0, 7), C(1, 6), C(2, 5), C(3, 4)}},
        {ColumnPlaneDiagonal, {C(0, 13), C(1, 9), C(2, 5), C(3, 1)}},
        {Row, {C(0, 8), C(0, 9), C(0, 10), C(0, 11)}},
        {Column, {C(0, 2), C(0, 6), C(0, 10), C(0, 14)}},
        {RowPlaneDiagonal, {C(0, 8), C(1, 9), C(2, 10), C(3, 11)}},
        {ColumnPlaneDiagonal, {C(0, 2), C(1, 6), C(2, 10), C(3, 14)}},
        {RowPlaneDiagonal, {C(0, 11), C(1, 10), C(2, 9), C(3, 8)}},
        {ColumnPlaneDiagonal, {C(0, 14), C(1, 10), C(2, 6), C(3, 2)}},
        {Row, {C(0, 12), C(0, 13), C(0, 14), C(0, 15)}},
        {Column, {C(0, 3), C(0, 7), C(0, 11), C(0, 15)}},
        {RowPlaneDiagonal, {C(0, 12), C(1, 13), C(2, 14), C(3, 15)}},
        {ColumnPlaneDiagonal, {C(0, 3), C(1, 7), C(2, 11), C(3, 15)}},
        {RowPlaneDiagonal, {C(0, 15), C(1, 14), C(2, 13), C(3, 12)}},
        {ColumnPlaneDiagonal, {C(0, 15), C(1, 11), C(2, 7), C(3, 3)}},
        {Row, {C(1, 0), C(1, 1), C(1, 2), C(1, 3)}},
        {Column, {C(1, 0), C(1, 4), C(1, 8), C(1, 12)}},
        {LayerDiagonal, {C(1, 0), C(1, 5), C(1, 10), C(1, 15)}},
        {LayerDiagonal, {C(1, 3), C(1, 6), C(1, 9), C(1, 12)}},
        {Row, {C(1, 4), C(1, 5), C(1, 6), C(1, 7)}},
        {Column, {C(1, 1), C(1, 5), C(1, 9), C(1, 13)}},
        {Row, {C(1, 8), C(1, 9), C(1, 10), C(1, 11)}},
        {Column, {C(1, 2), C(1, 6), C(1, 10), C(1, 14)}},
        {Row, {C(1, 12), C(1, 13), C(1, 14), C(1, 15)}},
        {Column, {C(1, 3), C(1, 7), C(1, 11), C(1, 15)}},
        {Row, {C(2, 0), C(2, 1), C(2, 2), C(2, 3)}},
        {Column, {C(2, 0), C(2, 4), C(2, 8), C(2, 12)}},
        {LayerDiagonal, {C(2, 0), C(2, 5), C(2, 10), C(2, 15)}},
        {LayerDiagonal, {C(2, 3), C(2, 6), C(2, 9), C(2, 12)}},
        {Row, {C(2, 4), C(2, 5), C(2, 6), C(2, 7)}},
        {Column, {C(2, 1), C(2, 5), C(2, 9), C(2, 13)}},
        {Row, {C(2, 8), C(2, 9), C(2, 10), C(2, 11)}},
        {Column, {C(2, 2), C(2, 6), C(2, 10), C(2, 14)}},
        {Row, {C(2, 12), C(2, 13), C(2, 14), C(2, 15)}},
        {Column, {C(2, 3), C(2, 7), C(2, 11), C(2, 15)}},
        {Row, {C(3, 0), C(3, 1), C(3, 2), C(3, 3)}},
        {Column, {C(3, 0), C(3, 4), C(3, 8), C(3, 12)}},
        {LayerDiagonal, {C(3, 0), C(3, 5), C(3, 10), C(3, 15)}},
        {LayerDiagonal, {C(3, 3), C(3, 6), C(3, 9), C(3, 12)}},
        {Row, {C(3, 4), C(3, 5), C(3, 6), C(3, 7)}},
        {Column, {C(3, 1), C(3, 5), C(3, 9), C(3, 13)}},
        {Row, {C(3, 8), C(3, 9), C(3, 10), C(3, 11)}},
        {Column, {C(3, 2), C(3, 6), C(3, 10), C(3, 14)}},
        {Row, {C(3, 12), C(3, 13), C(3, 14), C(3, 15)}},
        {Column, {C(3, 3), C(3, 7), C(3, 11), C(3, 15)}},
    }};
}();

// The cells of every line through a cell, the cell itself among them, as a cell mask: 7
// lines meet at a corner and at an inner cell, 4 at the other cells of the edges and faces.
constexpr std::uint64_t CellsOnLinesThrough(int cell) {
    // Two different lines share at most one cell, so corner 0 gives 7 * 3 + 1 = 22 bits and edge
    // cell 1 gives 4 * 3 + 1 = 13. A number outside 0 to 63 is found on no line and gives 0.
    std::uint64_t cells = 0;
    for (const Line& line : Lines)
        if (std::find(line.Cells.begin(), line.Cells.end(), cell) != line.Cells.end())
            for (int member : line.Cells) cells |= CellBit(member);
    return cells;
}

namespace lines_detail {

// Layer, row and column of each cell advance by one fixed step of -1, 0 or 1 along the line,
// and that step matches the line's family.
constexpr bool IsStraightLineOfItsFamily(const Line& line) {
    // Axis 0 is the layer, 1 the row and 2 the column: cell 27 gives 1, 2 and 3.
    auto coord = [](int cell, int axis) {
        const int position = PositionOf(cell);
        return axis == 0 ? LayerOf(cell) : axis == 1 ? RowOf(position) : ColumnOf(position);
    };
    std::array<int, 3> step{};
    for (int axis = 0; axis < 3; ++axis) {
        // The first two cells set the step that the later pairs must repeat. Coordinates are
        // compared rather than cell numbers, because 3, 4, 5, 6 rise evenly by 1 yet wrap from
        // column 3 to column 0, a step of -3.
        step[axis] = coord(line.Cells[1], axis) - coord(line.Cells[0], axis);
        if (step[axis] < -1 || step[axis] > 1) return false;
        for (int i = 2; i < SideLength; ++i)
            if (coord(line.Cells[i], axis) - coord(line.Cells[i - 1], axis) != step[axis])
                return false;
    }
    // The number of axes that change: {C(0, 3), C(1, 6), C(2, 9), C(3, 12)} steps by 1, 1 and -1,
    // so 3.
    const int moving = (step[0] != 0) + (step[1] != 0) + (step[2] != 0);
    // Only whether a step is zero matters here, not its sign, so a line may run either way. For
    // the diagonals in a plane, two moving axes and the one named as still leave a single choice.
    switch (line.Family) {
    case Pillar:
        return step[0] != 0 && moving == 1;
    case Row:
        return step[2] != 0 && moving == 1;
    case Column:
        return step[1] != 0 && moving == 1;
    case LayerDiagonal:
        return step[0] == 0 && moving == 2;
    case RowPlaneDiagonal:
        return step[1] == 0 && moving == 2;
    case ColumnPlaneDiagonal:
        return step[2] == 0 && moving == 2;
    case BodyDiagonal:
        return moving == 3;
    }
    // Reached only when Family holds none of the enumerators.
    return false;
}

// Runs at compile time, and needs both halves: the shape test alone would let a line stand twice,
// and the search for doubles alone would let in cells that form no line.
constexpr bool AllDistinctStraightLines() {
    std::array<std::array<int, SideLength>, 76> sorted{};
    for (std::size_t i = 0; i < Lines.size(); ++i) {
        if (!IsStraightLineOfItsFamily(Lines[i])) return false;
        sorted[i] = Lines[i].Cells;
        // Sorting the cells makes a line equal to itself written backwards: 12, 24, 36, 48 and 48,
        // 36, 24, 12 count as one. It works on a copy, as Lines is constant and its own cell order
        // matters.
        std::sort(sorted[i].begin(), sorted[i].end());
    }
    // Arrays compare cell by cell, so sorting puts equal lines side by side, where adjacent_find
    // sees them; it returns end() when there are none.
    std::sort(sorted.begin(), sorted.end());
    return std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end();
}

// The cube has exactly 76 straight lines of four, so 76 distinct ones are all of them.
static_assert(AllDistinctStraightLines(), "the table must hold the cube's 76 lines once each");

} // namespace lines_detail
