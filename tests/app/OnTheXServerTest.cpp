// SPDX-License-Identifier: GPL-3.0-or-later
// The window at 200 % on a real X server, as the server itself holds it: the client area
// twice its size in each direction, each picture's pixels those of the 2x pictures or of the
// surface drawn at 2x, one for one. Run by check-at-2x-on-x-server, which starts the server.
#include "DensityPictures.h"
#include "WindowFixture.h"
#include "cube/Cells.h"
#include "vcl/Canvas.h"
#include "vcl/QtBridge.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <string>

namespace {

const QRgb WindowBlue = qRgb(54, 132, 226);
const QRgb White = qRgb(255, 255, 255);

// Whether a colour lies between two others in every channel.
bool Between(QRgb pixel, QRgb a, QRgb b) {
    const auto within = [](int v, int x, int y) {
        return v >= std::min(x, y) && v <= std::max(x, y);
    };
    return within(qRed(pixel), qRed(a), qRed(b)) && within(qGreen(pixel), qGreen(a), qGreen(b)) &&
           within(qBlue(pixel), qBlue(a), qBlue(b));
}

class OnTheXServer : public WindowFixture {
protected:
    // The pixels of the window's client area as the X server holds them.
    static QImage Grab() {
        QApplication::processEvents();
        QWidget* window = MainWindow->Window();
        const QRect client = MainWindow->Widget()->geometry();
        return window->screen()
            ->grabWindow(window->winId(), client.x(), client.y(), client.width(), client.height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

    // Waits until the server shows the window as `shows` says it should, a few seconds at
    // most, and returns what it showed last, for the test to check.
    template <class Shows> QImage GrabWhen(Shows shows) {
        QImage grab;
        static_cast<void>(QTest::qWaitFor([&] { return shows(grab = Grab()); }));
        return grab;
    }

    // The pixels of the grab where a picture control lies, in the server's pixels.
    static QImage PartOf(const QImage& grab, TImage* picture) {
        const QRect area(2 * picture->Left(), 2 * picture->Top(), 2 * picture->Width(),
                         2 * picture->Height());
        return grab.copy(area & grab.rect());
    }

    // A picture's device pixels keyed as a transparent picture shows them over the window.
    static QImage Keyed(const QImage& picture, QSize size) {
        QImage shown = picture.copy(QRect(QPoint(0, 0), size));
        const QRgb key = picture.pixel(0, picture.height() - 1);
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (shown.pixel(x, y) == key) shown.setPixel(x, y, WindowBlue);
        return shown;
    }
};

} // namespace

// The title screen: a grab of 1584 x 1106 pixels, the title banner shown from its 2x
// picture pixel for pixel over the window's blue.
TEST_F(OnTheXServer, TitleScreenIsTwiceTheClientAreaAndShowsThe2xBanner) {
    ASSERT_EQ(MainWindow->Widget()->devicePixelRatioF(), 2);
    const QImage banner = PictureFile("glimmora.bmp", 2);
    const auto shows = [&](const QImage& grab) {
        return grab.size() == QSize(1584, 1106) &&
               PartOf(grab, MainWindow->TitleBanner) ==
                   Keyed(banner, PartOf(grab, MainWindow->TitleBanner).size());
    };
    const QImage grab = GrabWhen(shows);
    EXPECT_EQ(grab.size(), QSize(1584, 1106));
    EXPECT_TRUE(shows(grab));
}

// The game screen: the layers show the 2x cell and piece pictures, the decoration its 2x
// picture, and the status line and the side panel their surfaces drawn at 2x, pixel for
// pixel; only where text edges lie over the status line's transparent colour does the
// window's blue take the paper's share, between the text's colour and the blue.
TEST_F(OnTheXServer, GameScreenShowsThe2xPicturesAndSurfacesPixelForPixel) {
    Click(MainWindow->Start);
    for (auto [layer, position] : {std::pair{0, 5}, {1, 6}, {3, 15}})
        Press(LayerImage(layer), CellCentre(position).X, CellCentre(position).Y);
    // Player 1 has (0, 5) and (3, 15), player 2 (1, 6).
    QImage layers[4];
    for (int layer = 0; layer < 4; ++layer) {
        layers[layer] = QImage(320, 320, QImage::Format_RGB32);
        for (int position = 0; position < PositionCount; ++position) {
            const LayerPoint at = CellOrigin(position);
            const int cell = CellIndex(layer, position);
            const int state = TheGame().Cells()[cell];
            QImage shown = PictureFile("semmi.bmp", 2);
            if (state != 0)
                shown = PieceOver(shown, PictureFile(state == 1 ? "o0.bmp" : "o1.bmp", 2));
            for (int y = 0; y < 80; ++y)
                for (int x = 0; x < 80; ++x)
                    layers[layer].setPixel(2 * at.X + x, 2 * at.Y + y, shown.pixel(x, y));
        }
    }
    const QImage decoration = PictureFile("kesz.bmp", 2);
    const QImage& status = MainWindow->StatusLine->Canvas()->DeviceImage();
    const auto shows = [&](const QImage& grab) {
        for (int layer = 0; layer < 4; ++layer)
            if (PartOf(grab, LayerImage(layer)) != layers[layer]) return false;
        const QImage ready = PartOf(grab, MainWindow->ReadyPicture);
        return ready == Keyed(decoration, ready.size()) &&
               PartOf(grab, MainWindow->SidePanel) ==
                   Keyed(MainWindow->SidePanel->Canvas()->DeviceImage(),
                         PartOf(grab, MainWindow->SidePanel).size()) &&
               PartOf(grab, MainWindow->StatusLine).size() == status.size();
    };
    const QImage grab = GrabWhen(shows);
    EXPECT_EQ(grab.size(), QSize(1584, 1106));
    EXPECT_TRUE(shows(grab));

    const QImage shown = PartOf(grab, MainWindow->StatusLine);
    const QRgb yellow = ToQColor(319203).rgb();
    int edges = 0;
    for (int y = 0; y < status.height(); ++y)
        for (int x = 0; x < status.width(); ++x) {
            const QRgb drawn = status.pixel(x, y), seen = shown.pixel(x, y);
            if (drawn == White || drawn == yellow) {
                ASSERT_EQ(seen, drawn == White ? WindowBlue : yellow) << x << ", " << y;
            } else {
                ++edges;
                ASSERT_TRUE(Between(seen, yellow, WindowBlue)) << x << ", " << y;
            }
        }
    EXPECT_GT(edges, 100);
}
