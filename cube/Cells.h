// SPDX-License-Identifier: GPL-3.0-or-later
// The cube's vocabulary: its sizes, how a cell is numbered from its layer and position and
// back, and where a cell lies on its layer's picture.
#pragma once

#include <array>
#include <cstdint>

// Four layers of four rows of four positions.
inline constexpr int LayerCount = 4;
inline constexpr int SideLength = 4;
inline constexpr int PositionCount = SideLength * SideLength;
inline constexpr int CellCount = LayerCount * PositionCount;

// On screen a cell is a square of 40 pixels, and a layer a square of four cells.
inline constexpr int CellPixels = 40;
inline constexpr int LayerPixels = SideLength * CellPixels;

// The index of a cell in cell order: layer by layer, position by position.
constexpr int CellIndex(int layer, int position) {
    return layer * PositionCount + position;
}

// The layer of a cell.
constexpr int LayerOf(int cell) {
    return cell / PositionCount;
}

// The position of a cell on its layer.
constexpr int PositionOf(int cell) {
    return cell % PositionCount;
}

// The row of a position on its layer, from the top.
constexpr int RowOf(int position) {
    return position / SideLength;
}

// The column of a position on its layer, from the left.
constexpr int ColumnOf(int position) {
    return position % SideLength;
}

// The position at a row and column of a layer.
constexpr int PositionAt(int row, int column) {
    return row * SideLength + column;
}

// A point on a layer's picture, in pixels from its top-left corner.
struct LayerPoint {
    int X;
    int Y;

    friend constexpr bool operator==(LayerPoint, LayerPoint) = default;
};

// The top-left corner of a position's square on its layer.
constexpr LayerPoint CellOrigin(int position) {
    return {ColumnOf(position) * CellPixels, RowOf(position) * CellPixels};
}

// The middle of a position's square on its layer: where a press on it is surest.
constexpr LayerPoint CellCentre(int position) {
    const LayerPoint origin = CellOrigin(position);
    return {origin.X + CellPixels / 2, origin.Y + CellPixels / 2};
}

// The position under a press at (x, y) of a layer's picture, 0 <= x, y < LayerPixels.
constexpr int PositionUnder(int x, int y) {
    return PositionAt(y / CellPixels, x / CellPixels);
}

// The states of the 64 cells in cell order: 0 empty, 1 player 1, -1 player 2; a loaded game
// may hold other digits.
using CellStates = std::array<int, CellCount>;

// The bit of a cell in a cell mask.
constexpr std::uint64_t CellBit(int cell) {
    return std::uint64_t{1} << cell;
}
