// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing surfaces at a screen's density: every operation in logical pixels, the pixels
// themselves the screen's.
#include "WorkingFolder.h"
#include "vcl/Bitmap.h"
#include "vcl/Canvas.h"
#include "vcl/QtColor.h"

#include <QImage>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>

namespace {

constexpr TColor Red = RGBColor(200, 0, 0);
constexpr TColor Green = RGBColor(0, 160, 0);
constexpr TColor Blue = RGBColor(54, 132, 226);
constexpr TColor Yellow = RGBColor(227, 222, 4);

// The device pixel where a logical edge falls: the nearest.
int Edge(int logical, double ratio) {
    return static_cast<int>(std::lround(logical * ratio));
}

// The smallest rectangle of device pixels holding every pixel of the colour.
QRect DeviceExtent(const TCanvas& canvas, TColor colour) {
    const QImage& image = canvas.DeviceImage();
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (FromQColor(image.pixelColor(x, y)) == colour) box |= QRect(x, y, 1, 1);
    return box;
}

// Two filled areas side by side, red and green, and a blue rectangle outlined in yellow.
void DrawAdjoiningAreas(TCanvas& canvas) {
    canvas.Brush.Color = Red;
    canvas.FillRect({0, 0, 7, 5});
    canvas.Brush.Color = Green;
    canvas.FillRect({7, 0, 13, 5});
    canvas.Pen.Color = Yellow;
    canvas.Brush.Color = Blue;
    canvas.Rectangle(3, 7, 10, 13);
}

// Pictures read from files: a square with a red disc on white, shown transparent, and an
// opaque one in two colours.
class DrawnScene : public ::testing::Test {
protected:
    void SetUp() override {
        QImage disc(20, 20, QImage::Format_RGB32), halves(30, 20, QImage::Format_RGB32);
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 20; ++x)
                disc.setPixel(x, y,
                              std::hypot(x - 9.5, y - 9.5) < 8 ? qRgb(200, 0, 0) : 0xFFFFFFFF);
            for (int x = 0; x < 30; ++x)
                halves.setPixel(x, y, x < 15 ? qRgb(0, 0, 120) : qRgb(250, 200, 0));
        }
        ASSERT_TRUE(disc.save(folder.Path("disc.bmp"), "BMP"));
        ASSERT_TRUE(halves.save(folder.Path("halves.bmp"), "BMP"));
        keyed.LoadFromFile("disc.bmp");
        keyed.Transparent = true;
        opaque.LoadFromFile("halves.bmp");
    }

    // Every kind of drawing, some over others: areas that adjoin, text on two papers with
    // marks reaching out of its cell, over drawing and over the blank surface, pictures with
    // and without transparency, a status line written over and over.
    void Draw(TCanvas& canvas) const {
        DrawAdjoiningAreas(canvas);
        canvas.Brush.Color = clWhite;
        canvas.Font = {"Arial", Yellow, -22, false};
        for (const char* text : {"Player 1 is on the turn.", "Player 2 is on the turn."}) {
            canvas.FillRect({0, 60, 120, 100});
            canvas.TextOut(4, 66, text);
        }
        canvas.Brush.Color = Blue;
        canvas.Font = {"Copperplate Gothic Light", clWhite, 15, false};
        canvas.TextOut(20, 23, "Ánná");
        canvas.Brush.Color = Red;
        canvas.TextOut(60, 40, "E\u0301\u0301\u0301");
        canvas.Font = {"Arial", clBlack, -20, false};
        canvas.TextOut(90, 35, "E\u0301\u0301\u0301\u0301");
        canvas.Draw(10, 12, keyed);
        canvas.Draw(70, 100, opaque);
        canvas.Draw(75, 95, keyed);
    }

    WorkingFolder folder{false};
    TBitmap keyed, opaque;
};

} // namespace

// The surface holds the logical size times the ratio, rounded, in device pixels.
TEST(CanvasAtRatio, DeviceImageIsTheLogicalSizeTimesTheRatio) {
    const struct {
        int width, height;
        double ratio;
        QSize device;
    } cases[] = {{160, 160, 2, {320, 320}},
                 {160, 160, 1.5, {240, 240}},
                 {337, 136, 1.5, {506, 204}},
                 {792, 553, 1.25, {990, 691}},
                 {160, 160, 1, {160, 160}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ratio);
        TCanvas canvas(c.width, c.height, c.ratio);
        EXPECT_EQ(canvas.DeviceImage().size(), c.device);
        EXPECT_EQ(canvas.Image().size(), QSize(c.width, c.height));
        EXPECT_EQ(canvas.Ratio(), c.ratio);
    }
}

// Areas end on the device pixel nearest their logical edge, so that areas adjoining in
// logical pixels adjoin in device pixels, with no gap and no overlap; a rectangle's outline
// is one logical pixel wide.
TEST(CanvasAtRatio, AreasEndOnTheNearestDevicePixel) {
    for (double ratio : {1.0, 1.25, 1.5, 2.0, 2.5, 3.0}) {
        SCOPED_TRACE(ratio);
        TCanvas canvas(20, 20, ratio);
        const auto e = [ratio](int logical) { return Edge(logical, ratio); };
        DrawAdjoiningAreas(canvas);
        EXPECT_EQ(DeviceExtent(canvas, Red), QRect(QPoint(0, 0), QPoint(e(7) - 1, e(5) - 1)));
        EXPECT_EQ(DeviceExtent(canvas, Green), QRect(QPoint(e(7), 0), QPoint(e(13) - 1, e(5) - 1)));
        EXPECT_EQ(DeviceExtent(canvas, Yellow),
                  QRect(QPoint(e(3), e(7)), QPoint(e(10) - 1, e(13) - 1)));
        EXPECT_EQ(DeviceExtent(canvas, Blue),
                  QRect(QPoint(e(4), e(8)), QPoint(e(9) - 1, e(12) - 1)));
    }
}

// Whatever the ratio, the logical picture is what the same drawing makes at 1, pixel for
// pixel, and so is every logical pixel the canvas reports.
TEST_F(DrawnScene, LogicalPictureIsTheOneDrawnAtOne) {
    TCanvas atOne(120, 120);
    Draw(atOne);
    for (double ratio : {1.25, 1.5, 2.0, 3.0}) {
        SCOPED_TRACE(ratio);
        TCanvas canvas(120, 120, ratio);
        Draw(canvas);
        ASSERT_EQ(canvas.DeviceImage().width(), Edge(120, ratio));
        EXPECT_EQ(canvas.Image(), atOne.Image());
        for (int y = 0; y < 120; y += 7)
            for (int x = 0; x < 120; x += 3) ASSERT_EQ(canvas.Pixel(x, y), atOne.Pixel(x, y));
    }
}

// Text is drawn at full resolution: its cell starts at the device pixel of its logical
// place, its edges are smooth at the device's pixels, and it is no stretched copy of the
// text at 1 (where each logical pixel would be a block of one colour).
TEST(CanvasAtRatio, TextIsWrittenAtFullResolution) {
    TCanvas atOne(200, 60), atTwo(200, 60, 2);
    for (TCanvas* canvas : {&atOne, &atTwo}) {
        canvas->Brush.Color = Red;
        canvas->Font = {"Arial", clWhite, -20, false};
        canvas->TextOut(10, 15, "Smooth @ 42");
    }
    EXPECT_EQ(DeviceExtent(atTwo, Red).topLeft(), QPoint(20, 30));
    const auto shades = [](const QImage& image) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                count += pixel != qRgb(255, 255, 255) && pixel != ToQColor(Red).rgb();
            }
        return count;
    };
    EXPECT_GT(shades(atTwo.DeviceImage()), 3 * shades(atOne.DeviceImage()) / 2);
    int mixedBlocks = 0;
    const QImage& device = atTwo.DeviceImage();
    for (int y = 0; y < device.height(); y += 2)
        for (int x = 0; x < device.width(); x += 2) {
            const QRgb corner = device.pixel(x, y);
            mixedBlocks += device.pixel(x + 1, y) != corner || device.pixel(x, y + 1) != corner ||
                           device.pixel(x + 1, y + 1) != corner;
        }
    EXPECT_GT(mixedBlocks, 100);
}

// Drawn again at another ratio, as when the window moves to another screen, a surface
// holds exactly what the same drawing makes there directly; back at the first ratio, what
// it held before.
TEST_F(DrawnScene, RedrawnAtAnotherRatioAsIfDrawnThere) {
    const std::pair<double, double> moves[] = {{1, 2}, {2, 1.5}, {1.5, 1}, {1, 3}, {2, 1}};
    for (const auto& [from, to] : moves) {
        SCOPED_TRACE(testing::Message() << from << " to " << to);
        TCanvas moved(120, 120, from), there(120, 120, to), before(120, 120, from);
        Draw(moved);
        Draw(there);
        Draw(before);
        moved.SetRatio(to);
        EXPECT_EQ(moved.Ratio(), to);
        EXPECT_EQ(moved.DeviceImage(), there.DeviceImage());
        moved.SetRatio(from);
        EXPECT_EQ(moved.DeviceImage(), before.DeviceImage());
    }
}

// A surface nobody has drawn on stays without pixels at any ratio.
TEST(CanvasAtRatio, BlankSurfaceStaysBlankAtAnotherRatio) {
    TCanvas canvas(160, 160);
    canvas.SetRatio(2);
    EXPECT_TRUE(canvas.Blank());
    EXPECT_EQ(canvas.Pixel(159, 159), clWhite);
}
