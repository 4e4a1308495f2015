// SPDX-License-Identifier: GPL-3.0-or-later
// Polygons, ellipses and lines on a drawing surface: brush inside, pen around, and the area
// each reports as changed covers what it drew.
#include "vcl/Canvas.h"

#include <QImage>
#include <gtest/gtest.h>
#include <vector>

namespace {

constexpr TColor Red = RGBColor(255, 0, 0);
constexpr TColor Blue = RGBColor(0, 0, 200);

// Every pixel that is not white lies inside the area.
bool DrawnInside(const TCanvas& canvas, const TRect& area) {
    for (int y = 0; y < canvas.Image().height(); ++y)
        for (int x = 0; x < canvas.Image().width(); ++x)
            if (canvas.Pixel(x, y) != clWhite &&
                (x < area.Left || x >= area.Right || y < area.Top || y >= area.Bottom))
                return false;
    return true;
}

// The canvas records the area each drawing reports.
struct Recorded {
    explicit Recorded(TCanvas& canvas) {
        canvas.OnChange = [this](const TRect& area) { areas.push_back(area); };
    }
    std::vector<TRect> areas;
};

} // namespace

// A polygon is filled with the brush and outlined with the pen; nothing lies outside it.
TEST(CanvasShapes, PolygonFillsWithTheBrushInsideThePen) {
    TCanvas canvas(40, 40);
    Recorded changes(canvas);
    canvas.Brush.Color = Red;
    canvas.Pen.Color = Blue;
    const TPoint triangle[] = {{5, 5}, {35, 5}, {5, 35}};
    canvas.Polygon(triangle);
    EXPECT_EQ(canvas.Pixel(10, 10), Red);
    EXPECT_EQ(canvas.Pixel(20, 5), Blue);
    EXPECT_EQ(canvas.Pixel(5, 20), Blue);
    EXPECT_EQ(canvas.Pixel(30, 30), clWhite);
    ASSERT_EQ(changes.areas.size(), 1u);
    EXPECT_TRUE(DrawnInside(canvas, changes.areas[0]));
}

// An ellipse fills the middle of its rectangle and leaves the rectangle's corners.
TEST(CanvasShapes, EllipseFillsTheMiddleOfItsRectangle) {
    TCanvas canvas(40, 40);
    Recorded changes(canvas);
    canvas.Brush.Color = Red;
    canvas.Pen.Color = Blue;
    canvas.Ellipse(10, 10, 31, 31);
    EXPECT_EQ(canvas.Pixel(20, 20), Red);
    EXPECT_EQ(canvas.Pixel(20, 10), Blue);
    EXPECT_EQ(canvas.Pixel(11, 11), clWhite);
    EXPECT_EQ(canvas.Pixel(9, 20), clWhite);
    ASSERT_EQ(changes.areas.size(), 1u);
    EXPECT_TRUE(DrawnInside(canvas, changes.areas[0]));
}

// LineTo draws with the pen, of its width, from where the pen is, and moves the pen.
TEST(CanvasShapes, LinesRunFromThePensPosition) {
    TCanvas canvas(40, 40);
    Recorded changes(canvas);
    canvas.Pen = {Blue, 3};
    canvas.MoveTo(5, 20);
    canvas.LineTo(35, 20);
    canvas.LineTo(35, 35);
    EXPECT_EQ(canvas.Pixel(20, 19), Blue);
    EXPECT_EQ(canvas.Pixel(20, 21), Blue);
    EXPECT_EQ(canvas.Pixel(20, 23), clWhite);
    EXPECT_EQ(canvas.Pixel(35, 30), Blue);
    EXPECT_EQ(canvas.Pixel(20, 30), clWhite);
    ASSERT_EQ(changes.areas.size(), 2u);
    TCanvas first(40, 40);
    first.Pen = {Blue, 3};
    first.MoveTo(5, 20);
    first.LineTo(35, 20);
    EXPECT_TRUE(DrawnInside(first, changes.areas[0]));
    EXPECT_TRUE(DrawnInside(canvas, TRect{changes.areas[0].Left, changes.areas[0].Top,
                                          changes.areas[1].Right, changes.areas[1].Bottom}));
}
