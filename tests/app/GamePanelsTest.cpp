// SPDX-License-Identifier: GPL-3.0-or-later
// The panels of the game screen: the side panel that Start paints, and the fixed parts of
// the settings panel that every swatch repaints.
#include "WindowFixture.h"
#include "app/Colours.h"
#include "app/SwatchPainter.h"
#include "vcl/Bitmap.h"
#include "vcl/QtBridge.h"

#include <QImage>
#include <QTest>
#include <string>

namespace {

constexpr TColor Red = RGBColor(200, 0, 0);

using GamePanels = WindowFixture;

// What a swatch square of the side panel shows at (x, y) of its 40 x 40 pixels: the piece,
// and where the piece is white the square, white inside a black outline.
TColor SwatchPixel(const TBitmap& piece, int x, int y) {
    const QRgb p = piece.Image().pixel(x, y);
    if (p != qRgb(255, 255, 255)) return RGBColor(qRed(p), qGreen(p), qBlue(p));
    return x == 0 || y == 0 || x == 39 || y == 39 ? clBlack : clWhite;
}

// The fixed parts of the settings panel, drawn as they must be over a red surface.
QImage SettingsPanelOverRed(const std::string& name1, const std::string& name2) {
    TCanvas expected(533, 273);
    expected.Brush.Color = Red;
    expected.FillRect({0, 0, 533, 273});
    expected.Font = {"Copperplate Gothic Light", WindowBlue, 25};
    expected.Brush.Color = clWhite;
    expected.TextOut(80, 220, "The computer help ");
    expected.Rectangle(90, 165, 423, 200);
    expected.Font.Name = "Comic Sans MS";
    expected.Rectangle(93, 168, 420, 197);
    expected.TextOut(135, 170, name1);
    expected.TextOut(300, 170, name2);
    return expected.Image().copy();
}

int CountColour(const QImage& image, const QRect& area, TColor colour) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += RGBColor(qRed(image.pixel(x, y)), qGreen(image.pixel(x, y)),
                              qBlue(image.pixel(x, y))) == colour;
    return count;
}

} // namespace

// Start paints the side panel: a black-outlined rectangle 3,3..158,118 in the window's blue,
// both names in yellow, and a white square under each player's piece at (110,15), (110,65).
TEST_F(GamePanels, StartPaintsTheSidePanel) {
    // Colours other than the first two, chosen on the settings screen.
    Click(MainWindow->Options);
    for (int k = 0; k < 3; ++k) Click(MainWindow->Colour1Up);
    Click(MainWindow->Colour2Down);
    Click(MainWindow->Exit);
    ASSERT_EQ(TheGame().Colour(Player::First), 4);
    ASSERT_EQ(TheGame().Colour(Player::Second), 0);
    MainWindow->NameBox1->SetText("Ann");
    MainWindow->NameBox2->SetText("Bartholo");
    Click(MainWindow->Start);
    ASSERT_TRUE(MainWindow->SidePanel->Visible());

    // The panel's blue and the names as the status font would write them there.
    TCanvas expected(180, 136);
    expected.Brush.Color = WindowBlue;
    expected.FillRect({4, 4, 157, 117});
    expected.Font = {"Copperplate Gothic Light", StatusYellow, 15};
    expected.TextOut(20, 23, "Ann");
    expected.TextOut(20, 73, "Bartholo");
    ASSERT_LT(CountColour(expected.Image(), QRect(20, 23, 80, 70), WindowBlue), 80 * 70 - 50);

    const TBitmap& piece1 = *Piece(4);
    const TBitmap& piece2 = *Piece(0);
    for (int y = 0; y < 136; ++y)
        for (int x = 0; x < 180; ++x) {
            TColor want;
            if (x < 3 || x > 157 || y < 3 || y > 117)
                want = clWhite;
            else if (x == 3 || x == 157 || y == 3 || y == 117)
                want = clBlack;
            else if (x >= 110 && x < 150 && y >= 15 && y < 55)
                want = SwatchPixel(piece1, x - 110, y - 15);
            else if (x >= 110 && x < 150 && y >= 65 && y < 105)
                want = SwatchPixel(piece2, x - 110, y - 65);
            else
                want = expected.Pixel(x, y);
            ASSERT_EQ(MainWindow->SidePanel->Canvas()->Pixel(x, y), want)
                << "at " << x << ", " << y;
        }
}

// A name's accent stays visible on the side panel, smoothed like the rest of the name:
// "Zoé" differs from "Zoe" below it only in a small mark, together at least a pixel of ink.
TEST_F(GamePanels, AccentOfANameShowsOnTheSidePanel) {
    MainWindow->NameBox1->SetText("Zoé");
    MainWindow->NameBox2->SetText("Zoe");
    Click(MainWindow->Start);
    ASSERT_EQ(TheGame().Name(Player::First), "Zoé");
    // How much of a pixel is the names' yellow rather than the panel's blue, read from the
    // blue channel, where the two differ most.
    const int blue = ToQColor(WindowBlue).blue(), yellow = ToQColor(StatusYellow).blue();
    auto ink = [&](QRgb pixel) { return double(blue - qBlue(pixel)) / (blue - yellow); };
    const QImage& panel = MainWindow->SidePanel->Canvas()->Image();
    double accent = 0;
    int smooth = 0;
    QRect mark;
    // The names are written 50 pixels apart, in the same font and colour.
    for (int y = 15; y < 50; ++y)
        for (int x = 15; x < 105; ++x) {
            const double more = ink(panel.pixel(x, y)) - ink(panel.pixel(x, y + 50));
            if (more == 0) continue;
            accent += more;
            smooth += more > 0.1 && more < 0.9;
            mark |= QRect(x, y, 1, 1);
        }
    EXPECT_GE(accent, 1.0);
    EXPECT_GT(smooth, 0);
    EXPECT_LE(mark.width(), 8);
    EXPECT_LE(mark.height(), 8);
}

// Every swatch repaints the label, the double frame and the current names of the settings
// panel, even while that panel is hidden and the swatch goes to the side panel.
TEST_F(GamePanels, SwatchRepaintsTheFixedPartsOfTheHiddenSettingsPanel) {
    MainWindow->SettingsPanel->Canvas()->Brush.Color = Red;
    MainWindow->SettingsPanel->Canvas()->FillRect({0, 0, 533, 273});
    MainWindow->NameBox1->SetText("Ann");
    MainWindow->NameBox2->SetText("Bob");
    Click(MainWindow->Start);
    ASSERT_FALSE(MainWindow->SettingsPanel->Visible());

    const QImage expected = SettingsPanelOverRed("Ann", "Bob");
    EXPECT_TRUE(MainWindow->SettingsPanel->Canvas()->Image() == expected);
    // The double frame, three pixels apart, white between and inside.
    const QImage& panel = MainWindow->SettingsPanel->Canvas()->Image();
    for (QPoint black : {QPoint(90, 165), QPoint(422, 199), QPoint(93, 168), QPoint(419, 196),
                         QPoint(250, 165), QPoint(250, 196)})
        EXPECT_EQ(panel.pixel(black), qRgb(0, 0, 0)) << black.x() << ", " << black.y();
    for (QPoint white : {QPoint(91, 166), QPoint(92, 198), QPoint(421, 167), QPoint(94, 195)})
        EXPECT_EQ(panel.pixel(white), qRgb(255, 255, 255)) << white.x() << ", " << white.y();
    EXPECT_EQ(panel.pixel(423, 200), qRgb(200, 0, 0));
    EXPECT_GT(CountColour(panel, QRect(80, 220, 200, 25), WindowBlue), 50);
    EXPECT_GT(CountColour(panel, QRect(135, 170, 100, 25), WindowBlue), 20);

    // A later swatch shows the names of its own moment.
    MainWindow->SettingsPanel->Canvas()->Brush.Color = Red;
    MainWindow->SettingsPanel->Canvas()->FillRect({0, 0, 533, 273});
    const TSwatchPainter swatches(*MainWindow->SettingsPanel->Canvas(),
                                  *MainWindow->SidePanel->Canvas(), Pictures());
    swatches.Draw(5, 110, 15, TSwatchTarget::SidePanel, {"Cleo", "Bob"});
    EXPECT_TRUE(MainWindow->SettingsPanel->Canvas()->Image() ==
                SettingsPanelOverRed("Cleo", "Bob"));
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            const QRgb p = Piece(5)->Image().pixel(x, y);
            if (p != qRgb(255, 255, 255)) {
                ASSERT_EQ(MainWindow->SidePanel->Canvas()->Image().pixel(110 + x, 15 + y), p)
                    << x << ", " << y;
            }
        }
}

// On the settings panel a swatch is a black-outlined white square with the piece over it.
TEST_F(GamePanels, SwatchOnTheSettingsPanelSitsOnAWhiteSquare) {
    MainWindow->SettingsPanel->Canvas()->Brush.Color = Red;
    MainWindow->SettingsPanel->Canvas()->FillRect({0, 0, 533, 273});
    const TSwatchPainter swatches(*MainWindow->SettingsPanel->Canvas(),
                                  *MainWindow->SidePanel->Canvas(), Pictures());
    swatches.Draw(7, 320, 120, TSwatchTarget::SettingsPanel, {"", ""});
    for (int y = -1; y <= 40; ++y)
        for (int x = -1; x <= 40; ++x) {
            const TColor want =
                x < 0 || y < 0 || x > 39 || y > 39 ? Red : SwatchPixel(*Piece(7), x, y);
            ASSERT_EQ(MainWindow->SettingsPanel->Canvas()->Pixel(320 + x, 120 + y), want)
                << x << ", " << y;
        }
}
