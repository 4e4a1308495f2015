// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/MoveNotation.h"

#include "cube/Cells.h"

// Converts between a cell's index and its three characters, both ways through the helpers of
// cube/Cells.h, so that the two directions agree.
std::string MoveText(int cell) {
    const int position = PositionOf(cell);
    return {static_cast<char>('1' + LayerOf(cell)), static_cast<char>('a' + RowOf(position)),
            static_cast<char>('1' + ColumnOf(position))};
}

std::optional<int> MoveCell(std::string_view text) {
    if (text.size() != 3) return std::nullopt;
    const int layer = text[0] - '1', column = text[2] - '1';
    // Upper and lower case letters differ by one bit in ASCII.
    const int row = (text[1] | 0x20) - 'a';
    // A character below '1' or 'a' gives a negative index, as '0' gives -1, so both ends need the
    // test.
    const auto within = [](int index) { return index >= 0 && index < SideLength; };
    if (!within(layer) || !within(row) || !within(column)) return std::nullopt;
    return CellIndex(layer, PositionAt(row, column));
}
