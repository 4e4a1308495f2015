// The drawing rules that the game's pixels depend on.
#include "vcl/Canvas.h"
#include "vcl/Bitmap.h"
#include "vcl/QtBridge.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

namespace {

constexpr TColor Red = RGBColor(255, 0, 0);
constexpr TColor Green = RGBColor(0, 160, 0);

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
