// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing rules that the game's pixels depend on.
#include "vcl/Canvas.h"
#include "vcl/Bitmap.h"
#include "vcl/internal/QtBridge.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <array>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

constexpr TColor Red = RGBColor(255, 0, 0);
constexpr TColor Green = RGBColor(0, 160, 0);
constexpr TColor Blue = RGBColor(54, 132, 226);

// The smallest rectangle holding every pixel of the colour; Right and Bottom exclusive.
TRect Extent(const TCanvas& canvas, TColor color) {
    TRect box{canvas.Image().width(), canvas.Image().height(), 0, 0};
    for (int y = 0; y < canvas.Image().height(); ++y)
        for (int x = 0; x < canvas.Image().width(); ++x)
            if (canvas.Pixel(x, y) == color) {
                box.Left = std::min(box.Left, x);
                box.Top = std::min(box.Top, y);
                box.Right = std::max(box.Right, x + 1);
                box.Bottom = std::max(box.Bottom, y + 1);
            }
    return box;
}

// Red, green and blue of a colour.
using Channels = std::array<int, 3>;
Channels ChannelsOf(TColor colour) {
    return {colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF};
}

bool SameRect(const TRect& a, const TRect& b) {
    return a.Left == b.Left && a.Top == b.Top && a.Right == b.Right && a.Bottom == b.Bottom;
}

} // namespace

// A new surface is white until drawn on.
TEST(Canvas, StartsWhite) {
    TCanvas canvas(30, 20);
    EXPECT_TRUE(SameRect(Extent(canvas, clWhite), TRect{0, 0, 30, 20}));
}

// Rectangle fills with the brush and outlines with the pen, right and bottom exclusive.
TEST(Canvas, RectangleExcludesRightAndBottomEdges) {
    TCanvas canvas(20, 20);
    canvas.Brush.Color = Red;
    canvas.Pen.Color = Green;
    canvas.Rectangle(3, 4, 13, 10);
    EXPECT_TRUE(SameRect(Extent(canvas, Green), TRect{3, 4, 13, 10}));
    EXPECT_TRUE(SameRect(Extent(canvas, Red), TRect{4, 5, 12, 9}));
    EXPECT_EQ(canvas.Pixel(13, 9), clWhite);
    EXPECT_EQ(canvas.Pixel(12, 10), clWhite);
    EXPECT_EQ(canvas.Pixel(12, 9), Green);
}

// FillRect uses the brush only, and also leaves the right and bottom edges alone.
TEST(Canvas, FillRectFillsWithoutOutline) {
    TCanvas canvas(20, 20);
    canvas.Brush.Color = Red;
    canvas.FillRect({2, 2, 7, 5});
    EXPECT_TRUE(SameRect(Extent(canvas, Red), TRect{2, 2, 7, 5}));
    EXPECT_EQ(canvas.Pixel(2, 2), Red);
}

// TextOut puts the top-left of the text cell at the point, on the brush colour.
TEST(Canvas, TextOutPaintsItsCellOnTheBrushColour) {
    TCanvas canvas(200, 60);
    canvas.Brush.Color = Red;
    canvas.Font.Name = "Arial";
    canvas.Font.Color = Green;
    canvas.Font.Height = -20;
    canvas.TextOut(10, 15, "Hello");
    const TRect cell = Extent(canvas, Red);
    EXPECT_EQ(cell.Left, 10);
    EXPECT_EQ(cell.Top, 15);
    EXPECT_GT(cell.Right, 40);
    const TRect ink = Extent(canvas, Green);
    EXPECT_GE(ink.Left, cell.Left);
    EXPECT_GE(ink.Top, cell.Top);
    EXPECT_LE(ink.Right, cell.Right);
    EXPECT_LE(ink.Bottom, cell.Bottom);
    EXPECT_EQ(canvas.Pixel(9, 20), clWhite);
    EXPECT_EQ(canvas.Pixel(20, 14), clWhite);
}

// Text is smoothed in shades of grey: an edge pixel is ink over the brush colour in one share
// for all three channels (no coloured sub-pixel edges), and the canvas reports that blend;
// at the pixels of a dense screen as at 1.
TEST(Canvas, TextEdgesBlendInkOverTheBrushInOneShare) {
    struct Case {
        TColor ink, paper;
    };
    for (double ratio : {1.0, 1.5, 2.0})
        for (const Case& c : {Case{clBlack, clWhite}, Case{Green, Red}, Case{clWhite, Blue}}) {
            SCOPED_TRACE(testing::Message()
                         << std::hex << c.ink << " on " << c.paper << " at " << ratio);
            TCanvas canvas(200, 40, ratio);
            canvas.Brush.Color = c.paper;
            canvas.FillRect({0, 0, 200, 40});
            canvas.Font.Color = c.ink;
            canvas.Font.Height = -20;
            canvas.TextOut(5, 5, "Smooth @ 42");
            const Channels ink = ChannelsOf(c.ink), paper = ChannelsOf(c.paper);
            // The ink's share is read from the channel where ink and paper differ most.
            int widest = 0;
            for (int k = 1; k < 3; ++k)
                if (std::abs(ink[k] - paper[k]) > std::abs(ink[widest] - paper[widest])) widest = k;
            const QImage& pixels = canvas.DeviceImage();
            int edges = 0;
            for (int y = 0; y < pixels.height(); ++y)
                for (int x = 0; x < pixels.width(); ++x) {
                    const Channels pixel = ChannelsOf(FromQColor(pixels.pixelColor(x, y)));
                    const double share =
                        double(pixel[widest] - paper[widest]) / (ink[widest] - paper[widest]);
                    ASSERT_GE(share, 0.0) << x << ", " << y;
                    ASSERT_LE(share, 1.0) << x << ", " << y;
                    for (int k = 0; k < 3; ++k)
                        ASSERT_NEAR(pixel[k], paper[k] + share * (ink[k] - paper[k]), 1.0)
                            << x << ", " << y << " channel " << k;
                    edges += share > 0.1 && share < 0.9;
                }
            EXPECT_GT(edges, 20 * ratio);
        }
}

// Glyphs that reach outside their cell, as marks stacked above a letter do, blend into what
// the surface holds there: above the cell, black marks over red are shades of red.
TEST(Canvas, GlyphsOutsideTheCellBlendIntoTheSurface) {
    TCanvas canvas(100, 100);
    canvas.Brush.Color = Red;
    canvas.FillRect({0, 0, 100, 100});
    canvas.Brush.Color = clWhite;
    canvas.Font.Height = -20;
    canvas.TextOut(10, 50, "E\u0301\u0301\u0301\u0301");
    ASSERT_EQ(Extent(canvas, clWhite).Top, 50);
    int marks = 0, shades = 0;
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 100; ++x) {
            const Channels pixel = ChannelsOf(canvas.Pixel(x, y));
            ASSERT_EQ(pixel[1], 0) << x << ", " << y;
            ASSERT_EQ(pixel[2], 0) << x << ", " << y;
            marks += pixel[0] < 255;
            shades += pixel[0] > 0 && pixel[0] < 255;
        }
    EXPECT_GT(marks, 10);
    EXPECT_GT(shades, 5);
}

// A negative height is the characters' size, a positive one the whole cell (ascent + descent).
TEST(Canvas, FontHeightFollowsTheSignConvention) {
    for (int height : {15, 25, 28, 40}) {
        SCOPED_TRACE(height);
        TCanvas positive(300, 100), negative(300, 100);
        for (TCanvas* canvas : {&positive, &negative}) {
            canvas->Brush.Color = Red;
            canvas->Font.Name = "Arial";
        }
        positive.Font.Height = height;
        negative.Font.Height = -height;
        positive.TextOut(0, 0, "Ag");
        negative.TextOut(0, 0, "Ag");
        const int cell = Extent(positive, Red).Bottom;
        EXPECT_LE(cell, height);
        EXPECT_GE(cell, height - 2);
        EXPECT_GT(Extent(negative, Red).Bottom, height);
        EXPECT_EQ(ToQFont(negative.Font).pixelSize(), height);
    }
}

// A transparent bitmap leaves the pixels under its transparent colour untouched.
TEST(Canvas, TransparentBitmapSkipsItsTransparentColour) {
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::white);
    picture.setPixel(1, 2, qRgb(0, 0, 255));
    const QString path = QDir::temp().filePath("glimmora-canvas-test.bmp");
    ASSERT_TRUE(picture.save(path, "BMP"));
    TBitmap bitmap;
    bitmap.LoadFromFile(path.toStdString());
    QFile::remove(path);

    TCanvas canvas(10, 10);
    canvas.Brush.Color = Red;
    canvas.FillRect({0, 0, 10, 10});
    bitmap.Transparent = true;
    bitmap.TransparentColor = clWhite;
    canvas.Draw(5, 5, bitmap);
    EXPECT_TRUE(SameRect(Extent(canvas, RGBColor(0, 0, 255)), TRect{6, 7, 7, 8}));
    EXPECT_EQ(canvas.Pixel(5, 5), Red);

    bitmap.Transparent = false;
    canvas.Draw(0, 0, bitmap);
    EXPECT_TRUE(SameRect(Extent(canvas, clWhite), TRect{0, 0, 4, 4}));
}
