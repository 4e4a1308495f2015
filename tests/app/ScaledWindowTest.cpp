// SPDX-License-Identifier: GPL-3.0-or-later
// The window on a screen of any display scale: the board's cells hold the pictures of the
// screen's density, text stays smooth without fringe, and presses land in the cell under the
// pointer. These run as they are, and again at 150 % and 200 % (QT_SCALE_FACTOR).
#include "DensityPictures.h"
#include "FractionalPress.h"
#include "ScreenPixels.h"
#include "WindowFixture.h"
#include "app/CubePicture.h"
#include "cube/Cells.h"
#include "vcl/Canvas.h"
#include "vcl/Dialog.h"
#include "vcl/MenuItem.h"
#include "vcl/QtBridge.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPixmap>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr TColor Yellow = 319203;
constexpr TColor WindowBlue = 14844982;

// A source picture averaged over the area each pixel of the size covers: a down-scale with
// no filter but the areas themselves.
QImage AreaAverage(const QImage& source, QSize size) {
    QImage result(size, QImage::Format_RGB32);
    const double sx = double(source.width()) / size.width();
    const double sy = double(source.height()) / size.height();
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            double sum[3] = {0, 0, 0}, weight = 0;
            for (int v = int(y * sy); v < std::ceil((y + 1) * sy); ++v)
                for (int u = int(x * sx); u < std::ceil((x + 1) * sx); ++u) {
                    const double w =
                        (std::min((x + 1) * sx, u + 1.0) - std::max(x * sx, double(u))) *
                        (std::min((y + 1) * sy, v + 1.0) - std::max(y * sy, double(v)));
                    const QRgb pixel = source.pixel(u, v);
                    sum[0] += w * qRed(pixel);
                    sum[1] += w * qGreen(pixel);
                    sum[2] += w * qBlue(pixel);
                    weight += w;
                }
            result.setPixel(x, y,
                            qRgb(int(std::lround(sum[0] / weight)),
                                 int(std::lround(sum[1] / weight)),
                                 int(std::lround(sum[2] / weight))));
        }
    return result;
}

// The mean difference of two pictures of one size, over all channels.
double MeanDifference(const QImage& a, const QImage& b) {
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * a.width() * a.height());
}

// The pixels of `shown` that some channel puts outside what the source pixels beneath it,
// and those next to them, hold: a clean scaling mixes only what it covers.
int OutsideTheirSource(const QImage& shown, const QImage& source) {
    const double step = double(source.width()) / shown.width();
    int outside = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            int low[3] = {255, 255, 255}, high[3] = {0, 0, 0};
            for (int v = std::max(0, int(y * step) - 1);
                 v <= std::min(source.height() - 1, int((y + 1) * step) + 1); ++v)
                for (int u = std::max(0, int(x * step) - 1);
                     u <= std::min(source.width() - 1, int((x + 1) * step) + 1); ++u) {
                    const QRgb p = source.pixel(u, v);
                    const int channels[3] = {qRed(p), qGreen(p), qBlue(p)};
                    for (int k = 0; k < 3; ++k) {
                        low[k] = std::min(low[k], channels[k]);
                        high[k] = std::max(high[k], channels[k]);
                    }
                }
            const QRgb p = shown.pixel(x, y);
            const int channels[3] = {qRed(p), qGreen(p), qBlue(p)};
            bool out = false;
            for (int k = 0; k < 3; ++k)
                out |= channels[k] < low[k] - 2 || channels[k] > high[k] + 2;
            outside += out;
        }
    return outside;
}

// How many cells are empty.
int EmptyCells() {
    const CellStates states = TheGame().Cells();
    return int(std::count(states.begin(), states.end(), 0));
}

class ScaledWindow : public WindowFixture {
protected:
    double Ratio() const { return MainWindow->Widget()->devicePixelRatioF(); }

    // The window as it is on screen, in the screen's own pixels.
    QImage Shot() const {
        QApplication::processEvents();
        return MainWindow->Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    // A press at the middle of a device pixel of a layer, in that layer's coordinates.
    void PressDevicePixel(int layer, QPoint device) {
        PressBetweenPixels(LayerImage(layer)->Widget(),
                           QPointF((device.x() + 0.5) / Ratio(), (device.y() + 0.5) / Ratio()));
    }

    // The device square of a cell on its layer's surface.
    QImage DeviceCell(int cell) const {
        const TCanvas& canvas = *LayerCanvas(LayerOf(cell));
        const LayerPoint origin = CellOrigin(PositionOf(cell));
        return canvas.DeviceImage().copy(
            DeviceArea(canvas, QRect(origin.X, origin.Y, CellPixels, CellPixels)));
    }

    // What a cell shows in the pictures of a density: the cell beneath, lit where it is of
    // the winning line, and its piece.
    static QImage CellAt(int cell, int density, const std::vector<int>& winning = {}) {
        const int state = TheGame().Cells()[cell];
        const bool won = std::find(winning.begin(), winning.end(), cell) != winning.end();
        const QImage beneath = PictureFile(won ? "szin.bmp" : "semmi.bmp", density);
        if (state == 0) return beneath;
        const int colour =
            state == 1 ? TheGame().Colour(Player::First) : TheGame().Colour(Player::Second);
        return PieceOver(beneath, PictureFile("o" + std::to_string(colour) + ".bmp", density));
    }
};

} // namespace

// Every surface takes the ratio of the screen, and at that ratio each cell holds the
// pictures of the nearest density at or above it: the denser file's own pixels where the
// cell has just their size, or else a clean down-scale of them, mixing only what it covers
// and far closer to the denser picture than to the picture at 1 stretched. The logical
// picture of each cell is still the one at 1.
TEST_F(ScaledWindow, CellsHoldThePicturesOfTheScreensDensity) {
    Click(MainWindow->Start);
    // Player 1 takes the cube's diagonal from corner to corner; player 2 has three cells.
    for (auto [layer, position] :
         {std::pair{0, 0}, {0, 1}, {1, 5}, {1, 6}, {2, 10}, {3, 3}, {3, 15}})
        Press(LayerImage(layer), CellCentre(position).X, CellCentre(position).Y);
    ASSERT_EQ(TheGame().Finished(), 1);
    const std::vector<int> diagonal = {CellIndex(0, 0), CellIndex(1, 5), CellIndex(2, 10),
                                       CellIndex(3, 15)};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(LayerCanvas(k)->Ratio(), Ratio());
    const int density = DensityFor(Ratio());
    for (int cell = 0; cell < CellCount; ++cell) {
        SCOPED_TRACE(cell);
        const QImage shown = DeviceCell(cell), denser = CellAt(cell, density, diagonal);
        EXPECT_EQ(CellImage(LayerOf(cell), PositionOf(cell)), CellAt(cell, 1, diagonal));
        if (shown.size() == denser.size()) {
            EXPECT_EQ(shown, denser);
            continue;
        }
        EXPECT_EQ(OutsideTheirSource(shown, denser), 0);
        const QImage stretched =
            CellAt(cell, 1, diagonal)
                .scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const double fromDenser = MeanDifference(shown, AreaAverage(denser, shown.size()));
        // Pieces keep their edge whole where an average would blend it: a few levels.
        EXPECT_LT(fromDenser, 3.0);
        EXPECT_LT(2 * fromDenser, MeanDifference(shown, stretched));
    }
}

// The status line and the side panel's names are smooth at the screen's pixels: their edges
// blend into the window's blue with no pixel paler than both the text and the blue.
TEST_F(ScaledWindow, TextStaysSmoothWithoutFringe) {
    MainWindow->NameBox1->SetText("Éva");
    Click(MainWindow->Start);
    const QImage shot = Shot();
    EXPECT_EQ(shot.size(), QSize(std::lround(792 * Ratio()), std::lround(553 * Ratio())));
    // The status line, and the names left of the side panel's swatches.
    const std::pair<TImage*, QRect> texts[] = {{MainWindow->StatusLine, {0, 0, 337, 136}},
                                               {MainWindow->SidePanel, {3, 3, 105, 115}}};
    for (const auto& [picture, part] : texts) {
        SCOPED_TRACE(picture->Name);
        EXPECT_EQ(picture->Canvas()->Ratio(), Ratio());
        const QRect logical = part.translated(picture->Widget()->pos());
        // Inside the picture's device pixels, whole ones only.
        const QRect area = QRectF(logical.x() * Ratio(), logical.y() * Ratio(),
                                  logical.width() * Ratio(), logical.height() * Ratio())
                               .toAlignedRect()
                               .adjusted(1, 1, -1, -1);
        EXPECT_TRUE(PalerThanBoth(shot, area, ToQColor(Yellow), ToQColor(WindowBlue)).empty());
        EXPECT_GT(Shades(shot, area, ToQColor(Yellow), ToQColor(WindowBlue)), 30 * Ratio());
    }
}

// A press lands in the cell whose device pixels lie under the pointer, on either side of
// each boundary between cells, across and down; the piece then shows there.
TEST_F(ScaledWindow, PressesLandInTheCellUnderThePointer) {
    Click(MainWindow->Start);
    const TCanvas& layer = *LayerCanvas(0);
    // The first device pixel of each column and row of cells.
    std::array<int, SideLength + 1> starts{};
    for (int k = 0; k <= SideLength; ++k)
        starts[k] = DeviceArea(layer, QRect(k * CellPixels, 0, 1, 1)).left();
    int presses = 0;
    for (int boundary = 1; boundary < SideLength; ++boundary)
        for (bool across : {true, false}) {
            // Along the middle of a row (or column) of its own, so that no cell is pressed
            // twice.
            const int middle = (starts[boundary - 1] + starts[boundary]) / 2;
            for (int device : {starts[boundary] - 1, starts[boundary]}) {
                SCOPED_TRACE(testing::Message() << "boundary " << boundary << " at " << device
                                                << (across ? " across" : " down"));
                const int before = EmptyCells();
                PressDevicePixel(across ? 0 : 1,
                                 across ? QPoint(device, middle) : QPoint(middle, device));
                ++presses;
                const int line = device < starts[boundary] ? boundary - 1 : boundary;
                const int other = boundary - 1;
                const int position = across ? PositionAt(other, line) : PositionAt(line, other);
                const int cell = CellIndex(across ? 0 : 1, position);
                EXPECT_NE(TheGame().Cells()[cell], 0);
                EXPECT_EQ(EmptyCells(), before - 1);
                // The same position of a layer nobody presses shows the empty cell.
                EXPECT_NE(DeviceCell(cell), DeviceCell(CellIndex(2, position)));
            }
        }
    EXPECT_EQ(EmptyCells(), CellCount - presses);
}

// How to play shows its picture of the cube drawn at the screen's density, pixel for pixel.
TEST_F(ScaledWindow, HowToPlayPictureIsDrawnAtTheScreensDensity) {
    MainWindow->Menu()->Find("HelpHowToPlay")->Click();
    ASSERT_NE(MainWindow->HowToPlayDialog, nullptr);
    const auto* shown = MainWindow->HowToPlayDialog->Widget()->findChild<QLabel*>();
    ASSERT_NE(shown, nullptr);
    const QPixmap pixels = shown->pixmap();
    EXPECT_EQ(pixels.devicePixelRatio(), Ratio());
    TCanvas there(CubePictureWidth, CubePictureHeight, Ratio());
    DrawCubePicture(there);
    EXPECT_EQ(pixels.toImage().convertToFormat(QImage::Format_RGB32), there.DeviceImage());
    MainWindow->HowToPlayDialog->Close();
}
