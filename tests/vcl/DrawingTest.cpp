// SPDX-License-Identifier: GPL-3.0-or-later
// What a surface keeps of its drawing to draw it again at another density: everything that
// still shows, and nothing that a later drawing has covered.
#include "vcl/internal/Drawing.h"
#include "vcl/internal/Picture.h"
#include "vcl/internal/QtBridge.h"
#include "vcl/internal/Surface.h"
#include "vcl/internal/TextCells.h"

#include <QImage>
#include <gtest/gtest.h>
#include <memory>
#include <random>

namespace {

const QRgb Red = qRgb(200, 0, 0);
const QRgb Blue = qRgb(54, 132, 226);
const QRgb Yellow = qRgb(227, 222, 4);
const QRgb White = qRgb(255, 255, 255);

// A picture of one colour with a disc of another in it, transparent around the disc where
// the outside is white.
std::shared_ptr<TPicture> Disc(QRgb outside, QRgb disc) {
    QImage image(40, 40, QImage::Format_RGB32);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            image.setPixel(
                x, y, (x - 19.5) * (x - 19.5) + (y - 19.5) * (y - 19.5) < 256 ? disc : outside);
    return std::make_shared<TPicture>(image);
}

QFont Font(int pixels) {
    TFont font;
    font.Height = -pixels;
    return ToQFont(font, QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
}

// A surface and what it keeps of its drawing, at one ratio.
struct Drawn {
    explicit Drawn(double ratio, QSize size = {160, 160}) : surface(size, ratio, texts) {}
    void Draw(TOperation operation) { drawing.Add(std::move(operation), surface); }
    // The surface with everything drawn on it.
    const QImage& Pixels() {
        drawing.Flush(surface);
        return surface.Pixels();
    }
    // What shows of the text edges where white is transparent, over a patterned window.
    QImage ShownThrough() {
        drawing.Flush(surface);
        QImage shown(surface.Pixels().size(), QImage::Format_ARGB32_Premultiplied);
        shown.fill(qRgba(1, 2, 3, 4));
        surface.Edges().ShowThrough(shown, shown.rect(), White);
        return shown;
    }
    // The kept drawing on a fresh surface of the ratio.
    QImage Again(double ratio) {
        TSurface fresh(surface.Size(), ratio, texts);
        drawing.DrawOn(fresh);
        return fresh.Pixels();
    }

    TTextCells texts;
    TSurface surface;
    TDrawing drawing;
};

// Pictures and texts drawn by RandomOperation.
struct Materials {
    std::shared_ptr<TPicture> Pictures[2] = {Disc(White, Red), Disc(qRgb(90, 90, 90), Blue)};
    QString Texts[4] = {"Ag", "Player 1", "E\u0301\u0301", "é"};
};

// A fill, rectangle, text or picture, opaque or transparent, of random colours at random
// places on a coarse grid, so that drawings often cover each other exactly; white, the
// transparent colour, is often the paper.
TOperation RandomOperation(std::mt19937& random, const Materials& materials) {
    const QPoint at(random() % 9 * 15, random() % 9 * 15);
    const QRect area(at, QSize(random() % 4 * 15 + 15, random() % 4 * 15 + 15));
    const QRgb colour =
        random() % 4 == 0 ? White : qRgb(random() % 256, random() % 256, random() % 256);
    switch (random() % 5) {
    case 0:
        return TFillOperation{area, colour};
    case 1:
        return TRectangleOperation{area, colour, Yellow};
    case 2:
        return TTextOperation{at, Font(15 + random() % 3 * 5), Yellow, colour,
                              materials.Texts[random() % 4]};
    default:
        const bool keyed = random() % 2;
        return TPictureOperation{at, materials.Pictures[random() % 2],
                                 keyed ? std::optional(White) : std::nullopt};
    }
}

} // namespace

// A status line written again and again, each time over the whole of the last: only the
// last writing is kept.
TEST(Drawing, WholeCoverLetsEverythingBeneathGo) {
    Drawn status(2, {337, 136});
    for (int move = 0; move < 200; ++move) {
        status.Draw(TFillOperation{QRect(0, 0, 337, 136), White});
        status.Draw(TTextOperation{QPoint(7, 8), Font(28), Yellow, White,
                                   QString("Player %1 is on the turn.").arg(move % 2 + 1)});
    }
    EXPECT_EQ(status.drawing.Size(), 2u);
}

// A board of cells drawn over and over, pieces over cells and cells over pieces: what is
// kept is at most a cell and a piece on it for each of the sixteen.
TEST(Drawing, CellsDrawnOverKeepOnlyWhatShows) {
    Drawn layer(1.5);
    const auto empty = Disc(qRgb(190, 200, 220), qRgb(180, 190, 210));
    const auto hint = Disc(qRgb(190, 200, 220), qRgb(30, 170, 60));
    const std::shared_ptr<TPicture> pieces[] = {Disc(White, Red), Disc(White, Blue)};
    std::mt19937 random(17);
    for (int step = 0; step < 2000; ++step) {
        const QPoint cell(random() % 4 * 40, random() % 4 * 40);
        switch (random() % 3) {
        case 0:
            layer.Draw(TPictureOperation{cell, empty, std::nullopt});
            break;
        case 1:
            layer.Draw(TPictureOperation{cell, hint, std::nullopt});
            break;
        default:
            layer.Draw(TPictureOperation{cell, pieces[random() % 2], White});
        }
    }
    EXPECT_LE(layer.drawing.Size(), 16u * 3);
}

// The same transparent picture drawn at the same place again draws the very pixels it drew,
// and the same text written again fills its whole cell again: one of each is kept. Glyphs
// that reach outside the cell blend there again, so such a text is kept each time.
TEST(Drawing, RepeatedPictureOrTextIsKeptOnce) {
    Drawn panel(2, {533, 273});
    const auto piece = Disc(White, Red);
    TFont settings;
    settings.Name = "Copperplate Gothic Light";
    settings.Height = 25;
    for (int k = 0; k < 50; ++k) {
        panel.Draw(TPictureOperation{QPoint(150, 120), piece, White});
        panel.Draw(
            TTextOperation{QPoint(80, 220), ToQFont(settings), Blue, White, "The computer help "});
    }
    EXPECT_EQ(panel.drawing.Size(), 2u);
    for (int k = 0; k < 3; ++k)
        panel.Draw(TTextOperation{QPoint(10, 200), Font(20), Blue, White, "E\u0301\u0301\u0301"});
    EXPECT_EQ(panel.drawing.Size(), 5u);
}

// Whatever is drawn in whatever order, the kept operations drawn on a white surface make
// the surface as it is, pixel for pixel, at the ratio it was drawn at and at 1.
TEST(Drawing, KeptOperationsMakeTheSurfaceAsItIs) {
    const Materials materials;
    for (double ratio : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE(ratio);
        Drawn drawn(ratio), atOne(1);
        std::mt19937 random(5);
        for (int step = 0; step < 300; ++step) {
            const TOperation operation = RandomOperation(random, materials);
            drawn.Draw(operation);
            atOne.Draw(operation);
        }
        EXPECT_EQ(drawn.Again(ratio), drawn.Pixels());
        EXPECT_EQ(drawn.Again(1), atOne.Pixels());
    }
}

// Drawn only when its pixels are wanted, a surface holds the same pixels and the same text
// edges as one drawn at every step, though of what was drawn over in between only what still
// showed was drawn.
TEST(Drawing, DrawnWhenWantedAsIfDrawnAtOnce) {
    const Materials materials;
    for (double ratio : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE(ratio);
        Drawn atOnce(ratio), whenWanted(ratio);
        std::mt19937 random(11);
        for (int step = 0; step < 400; ++step) {
            const TOperation operation = RandomOperation(random, materials);
            atOnce.Draw(operation);
            atOnce.Pixels();
            whenWanted.Draw(operation);
            if (random() % 8 != 0) continue;
            SCOPED_TRACE(step);
            ASSERT_EQ(whenWanted.Pixels(), atOnce.Pixels());
            ASSERT_EQ(whenWanted.ShownThrough(), atOnce.ShownThrough());
        }
    }
}
