// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CubePicture.h"

#include "app/Colours.h"
#include "cube/Cells.h"
#include "vcl/Canvas.h"

#include <array>
#include <string>

namespace {

// A layer is drawn as a parallelogram: one column to the right is Across, one row back is
// Back; the layers stand Below apart.
constexpr TPoint Across{32, 0};
constexpr TPoint Back{16, 12};
constexpr int Below = 68;
constexpr TPoint FirstLayer{40, 20};

// The point at (column, row) of a layer's grid, counted in cells from its front-left corner;
// halves are taken as twice the value, so that the middle of a cell can be named.
TPoint GridPoint(int layer, int doubleColumn, int doubleRow) {
    return {FirstLayer.X + (doubleColumn * Across.X + doubleRow * Back.X) / 2,
            FirstLayer.Y + layer * Below + (doubleColumn * Across.Y + doubleRow * Back.Y) / 2};
}

std::array<TPoint, 4> Corners(int layer) {
    const int side = 2 * SideLength;
    return {GridPoint(layer, 0, 0), GridPoint(layer, side, 0), GridPoint(layer, side, side),
            GridPoint(layer, 0, side)};
}

void Line(TCanvas& canvas, TPoint from, TPoint to) {
    canvas.MoveTo(from.X, from.Y);
    canvas.LineTo(to.X, to.Y);
}

} // namespace

TPoint CubePictureCentre(int layer, int position) {
    return GridPoint(layer, 2 * ColumnOf(position) + 1, 2 * RowOf(position) + 1);
}

void DrawCubePicture(TCanvas& canvas) {
    // The corners joined from each layer to the next, behind the layers.
    canvas.Pen = {RGBColor(160, 160, 160), 1};
    for (int layer = 0; layer + 1 < LayerCount; ++layer)
        for (int corner = 0; corner < 4; ++corner)
            Line(canvas, Corners(layer)[corner], Corners(layer + 1)[corner]);

    canvas.Font = {"Arial", WindowBlue, -16, true};
    for (int layer = 0; layer < LayerCount; ++layer) {
        canvas.Pen = {WindowBlue, 1};
        canvas.Brush.Color = CubePictureLayer;
        canvas.Polygon(Corners(layer));
        for (int k = 1; k < SideLength; ++k) {
            Line(canvas, GridPoint(layer, 2 * k, 0), GridPoint(layer, 2 * k, 2 * SideLength));
            Line(canvas, GridPoint(layer, 0, 2 * k), GridPoint(layer, 2 * SideLength, 2 * k));
        }
        canvas.Brush.Color = clWhite;
        canvas.TextOut(10, FirstLayer.Y + layer * Below + 14, std::to_string(layer + 1));
    }

    // The body diagonal: the cell of row k and column k on layer k.
    std::array<TPoint, LayerCount> line{};
    for (int layer = 0; layer < LayerCount; ++layer)
        line[layer] = CubePictureCentre(layer, PositionAt(layer, layer));
    canvas.Pen = {CubePictureLine, 3};
    Line(canvas, line.front(), line.back());
    canvas.Pen = {CubePictureLine, 1};
    canvas.Brush.Color = CubePictureLine;
    for (TPoint centre : line)
        canvas.Ellipse(centre.X - 7, centre.Y - 6, centre.X + 8, centre.Y + 7);
}
