// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures on dense screens: the denser files beside a picture ("a@2x.bmp"), which of them a
// surface draws from, scaling with the transparent colour kept exact, and the file error of
// a denser file that cannot be read.
#include "Watchdog.h"
#include "WorkingFolder.h"
#include "vcl/Bitmap.h"
#include "vcl/Canvas.h"
#include "vcl/Exceptions.h"
#include "vcl/QtBridge.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <sys/stat.h>

namespace {

const QRgb White = qRgb(255, 255, 255);
const QRgb Background = qRgb(200, 0, 0);

void WriteSolid(const QString& path, QSize size, QRgb colour) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    ASSERT_TRUE(picture.save(path, "BMP"));
}

// The colour each density's file of "a.bmp" has, 1 for the picture itself.
QRgb ColourOf(int density) {
    return qRgb(10 * density, 100, 50 + density);
}

// The device pixels a 10 x 10 picture covers when drawn at (0, 0) of a surface at the ratio.
QImage DrawnAt(const TBitmap& bitmap, double ratio) {
    TCanvas canvas(10, 10, ratio);
    canvas.Draw(0, 0, bitmap);
    return canvas.DeviceImage();
}

// The message of the file error that drawing at the ratio raises; empty when it draws.
std::string DrawError(const TBitmap& bitmap, double ratio) {
    try {
        DrawnAt(bitmap, ratio);
    } catch (const EFOpenError& error) {
        return error.what();
    }
    return {};
}

bool AllOf(const QImage& image, QRgb colour) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != colour) return false;
    return true;
}

// A disc in the colours of a piece, dark rim, light middle, on white; `scale` times 16
// pixels wide.
QImage Piece(int scale) {
    const int size = 16 * scale;
    QImage piece(size, size, QImage::Format_RGB32);
    const double centre = (size - 1) / 2.0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const double r = std::hypot(x - centre, y - centre) / scale;
            piece.setPixel(x, y, r > 6.6 ? White : r > 5.5 ? qRgb(95, 12, 16) : qRgb(230, 60, 70));
        }
    return piece;
}

} // namespace

// A surface at ratio r draws from the denser file of the nearest density at or above r, or
// else from the densest below r, or else from the picture itself; where a file is not the
// size the surface needs, it is scaled (a picture of one colour stays that colour).
TEST(PictureDensity, SurfaceDrawsFromTheNearestDensityAtOrAboveItsRatio) {
    const struct {
        std::set<int> files;
        double ratio;
        int drawnFrom;
    } cases[] = {
        {{2, 3}, 1, 1}, {{2, 3}, 1.25, 2}, {{2, 3}, 1.5, 2}, {{2, 3}, 2, 2}, {{2, 3}, 2.5, 3},
        {{2, 3}, 3, 3}, {{2, 3}, 4, 3},    {{3}, 1.5, 3},    {{3}, 2, 3},    {{2}, 2.5, 2},
        {{2}, 3, 2},    {{}, 1.5, 1},      {{}, 2, 1},       {{2}, 0.5, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "ratio " << c.ratio << ", " << c.files.size() << " denser files");
        WorkingFolder folder(false);
        WriteSolid(folder.Path("a.bmp"), {10, 10}, ColourOf(1));
        for (int density : c.files)
            WriteSolid(folder.Path(QString("a@%1x.bmp").arg(density)), {10 * density, 10 * density},
                       ColourOf(density));
        TBitmap bitmap;
        bitmap.LoadFromFile("a.bmp");
        const QImage drawn = DrawnAt(bitmap, c.ratio);
        EXPECT_EQ(drawn.width(), std::lround(10 * c.ratio));
        EXPECT_TRUE(AllOf(drawn, ColourOf(c.drawnFrom)));
    }
}

// Where a denser file is just the size the surface needs, its pixels are drawn as they are.
TEST(PictureDensity, DenserFileOfTheRatioIsDrawnPixelForPixel) {
    WorkingFolder folder(false);
    WriteSolid(folder.Path("a.bmp"), {10, 10}, ColourOf(1));
    QImage pattern(20, 20, QImage::Format_RGB32);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) pattern.setPixel(x, y, qRgb(x * 12, y * 12, (x ^ y) * 8));
    ASSERT_TRUE(pattern.save(folder.Path("a@2x.bmp"), "BMP"));
    TBitmap bitmap;
    bitmap.LoadFromFile("a.bmp");
    EXPECT_EQ(DrawnAt(bitmap, 2), pattern);
    EXPECT_TRUE(AllOf(DrawnAt(bitmap, 1), ColourOf(1)));
}

// A transparent picture scaled up or down keeps its transparent colour exact: every device
// pixel shows either exactly what lay beneath, or a colour made of the picture's own opaque
// pixels about that place alone, never a share of the transparent white; and the disc keeps
// its size.
TEST(PictureDensity, ScaledTransparentPictureKeepsItsKeyExact) {
    const struct {
        bool denserFile;
        double ratio;
    } cases[] = {{false, 1.5}, {false, 2}, {false, 2.5}, {true, 1.5}, {true, 1.25}, {true, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "ratio " << c.ratio << (c.denserFile ? " from 2x" : ""));
        WorkingFolder folder(false);
        ASSERT_TRUE(Piece(1).save(folder.Path("piece.bmp"), "BMP"));
        if (c.denserFile) {
            ASSERT_TRUE(Piece(2).save(folder.Path("piece@2x.bmp"), "BMP"));
        }
        TBitmap piece;
        piece.LoadFromFile("piece.bmp");
        piece.Transparent = true;
        TCanvas canvas(16, 16, c.ratio);
        canvas.Brush.Color = FromQColor(QColor(Background));
        canvas.FillRect({0, 0, 16, 16});
        canvas.Draw(0, 0, piece);

        const QImage source = Piece(c.denserFile ? 2 : 1);
        const double step = source.width() / double(canvas.DeviceImage().width());
        const QImage& device = canvas.DeviceImage();
        int opaque = 0;
        for (int y = 0; y < device.height(); ++y)
            for (int x = 0; x < device.width(); ++x) {
                const QRgb pixel = device.pixel(x, y);
                if (pixel == Background) continue;
                ++opaque;
                // The opaque source pixels under and around this one bound each channel.
                int low[3] = {255, 255, 255}, high[3] = {0, 0, 0};
                const int sx = int((x + 0.5) * step), sy = int((y + 0.5) * step);
                for (int v = std::max(0, sy - 2); v <= std::min(source.height() - 1, sy + 2); ++v)
                    for (int u = std::max(0, sx - 2); u <= std::min(source.width() - 1, sx + 2);
                         ++u) {
                        const QRgb near = source.pixel(u, v);
                        if (near == White) continue;
                        const int channels[3] = {qRed(near), qGreen(near), qBlue(near)};
                        for (int k = 0; k < 3; ++k) {
                            low[k] = std::min(low[k], channels[k]);
                            high[k] = std::max(high[k], channels[k]);
                        }
                    }
                // Less a little for the rounding of a pixel the disc covers in part.
                constexpr int Rounding = 3;
                const int channels[3] = {qRed(pixel), qGreen(pixel), qBlue(pixel)};
                for (int k = 0; k < 3; ++k) {
                    ASSERT_GE(channels[k], low[k] - Rounding) << x << ", " << y << " channel " << k;
                    ASSERT_LE(channels[k], high[k] + Rounding)
                        << x << ", " << y << " channel " << k;
                }
            }
        // The disc is 6.6 pixels in radius at 1.
        const double area = 3.14159 * std::pow(6.6 * c.ratio, 2);
        EXPECT_NEAR(opaque, area, area * 0.1);
    }
}

// The denser file is the one beside the picture read: a picture of the working directory
// is not drawn from an installed denser file of its name, and an installed one is.
TEST(PictureDensity, DenserFileComesFromBesideThePictureRead) {
    WorkingFolder folder(false);
    QTemporaryDir installed;
    WriteSolid(installed.filePath("a.bmp"), {10, 10}, ColourOf(1));
    WriteSolid(installed.filePath("a@2x.bmp"), {20, 20}, ColourOf(2));
    TBitmap::SearchPath = {installed.path().toStdString()};
    TBitmap fromInstalled, fromHere;
    fromInstalled.LoadFromFile("a.bmp");
    WriteSolid(folder.Path("a.bmp"), {10, 10}, ColourOf(3));
    fromHere.LoadFromFile("a.bmp");
    TBitmap::SearchPath.clear();
    EXPECT_TRUE(AllOf(DrawnAt(fromInstalled, 2), ColourOf(2)));
    EXPECT_TRUE(AllOf(DrawnAt(fromHere, 2), ColourOf(3)));
}

// Only a denser file of which nothing at all exists is done without. One that exists but
// cannot be read raises the file error naming it, when a surface above 1 first draws the
// picture, never at 1; after that the picture is drawn scaled.
TEST(PictureDensity, DenserFileThatCannotBeReadRaisesTheFileErrorOnce) {
    const char* const kinds[] = {"no picture", "cut", "folder", "dangling link", "pipe"};
    const Watchdog guard(std::chrono::seconds(30), "drawing with a denser file that is a pipe");
    for (const std::string kind : kinds) {
        SCOPED_TRACE(kind);
        WorkingFolder folder(false);
        WriteSolid(folder.Path("a.bmp"), {10, 10}, ColourOf(1));
        const QString denser = folder.Path("a@2x.bmp");
        if (kind == "no picture") {
            folder.Write("a@2x.bmp", "BM not really a bitmap");
        } else if (kind == "cut") {
            WriteSolid(denser, {20, 20}, ColourOf(2));
            const std::string whole = folder.Read("a@2x.bmp");
            folder.Write("a@2x.bmp", whole.substr(0, whole.size() - 1));
        } else if (kind == "folder") {
            ASSERT_TRUE(QDir().mkdir(denser));
        } else if (kind == "pipe") {
            ASSERT_EQ(::mkfifo(QFile::encodeName(denser).constData(), 0644), 0);
        } else {
            ASSERT_TRUE(QFile::link(folder.Path("gone.bmp"), denser));
        }
        TBitmap bitmap;
        bitmap.LoadFromFile("a.bmp");
        EXPECT_EQ(DrawError(bitmap, 1), "");
        EXPECT_EQ(DrawError(bitmap, 2), "Cannot open file \"a@2x.bmp\".");
        EXPECT_EQ(DrawError(bitmap, 2), "");
        EXPECT_TRUE(AllOf(DrawnAt(bitmap, 2), ColourOf(1)));
    }
}

// A surface whose redrawing at another ratio meets a denser file that cannot be read stays
// as it was; the next attempt draws the picture scaled.
TEST(PictureDensity, RedrawingThatFailsLeavesTheSurfaceAsItWas) {
    WorkingFolder folder(false);
    WriteSolid(folder.Path("a.bmp"), {10, 10}, ColourOf(1));
    folder.Write("a@2x.bmp", "BM not really a bitmap");
    TBitmap bitmap;
    bitmap.LoadFromFile("a.bmp");
    TCanvas canvas(10, 10);
    canvas.Draw(0, 0, bitmap);
    EXPECT_THROW(canvas.SetRatio(2), EFOpenError);
    EXPECT_EQ(canvas.Ratio(), 1);
    EXPECT_TRUE(AllOf(canvas.DeviceImage(), ColourOf(1)));
    EXPECT_NO_THROW(canvas.SetRatio(2));
    EXPECT_EQ(canvas.DeviceImage().size(), QSize(20, 20));
}
