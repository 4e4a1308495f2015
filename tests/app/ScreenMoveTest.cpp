// SPDX-License-Identifier: GPL-3.0-or-later
// The window moved between a screen at 100 % and one at 200 %: its surfaces are drawn again
// at the density of the screen they are on, showing what they showed. Runs on a desktop of
// two such screens (tests/app/two-screens.json).
#include "DensityPictures.h"
#include "WindowFixture.h"
#include "cube/Cells.h"
#include "vcl/Canvas.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace {

class ScreenMove : public WindowFixture {
protected:
    // Moves the window onto the screen and waits until its pictures have been drawn again.
    void MoveTo(QScreen* screen) {
        const QPoint place = screen->geometry().topLeft() + QPoint(4, 4);
        MainWindow->Window()->move(place);
        ASSERT_TRUE(QTest::qWaitFor([&] {
            QApplication::processEvents();
            return MainWindow->Widget()->screen() == screen &&
                   LayerCanvas(0)->Ratio() == screen->devicePixelRatio();
        }));
    }

    std::vector<QImage> DeviceImages() const {
        std::vector<QImage> images;
        for (const auto& control : MainWindow->Controls())
            if (auto* picture = dynamic_cast<TImage*>(control.get());
                picture && picture->HasCanvas())
                images.push_back(picture->Canvas()->DeviceImage());
        return images;
    }
};

} // namespace

// On the denser screen every surface shown is drawn again at its ratio: the cells hold the
// denser pictures' pixels and the logical pictures stay; back on the first screen, each
// surface is again what it was, pixel for pixel.
TEST_F(ScreenMove, SurfacesFollowTheWindowToADenserScreen) {
    QList<QScreen*> screens = QGuiApplication::screens();
    ASSERT_EQ(screens.size(), 2);
    std::sort(screens.begin(), screens.end(),
              [](QScreen* a, QScreen* b) { return a->devicePixelRatio() < b->devicePixelRatio(); });
    ASSERT_EQ(screens[1]->devicePixelRatio(), 2);
    MoveTo(screens[0]);
    Click(MainWindow->Start);
    for (auto [layer, position] : {std::pair{0, 0}, {1, 6}, {2, 9}})
        Press(LayerImage(layer), CellCentre(position).X, CellCentre(position).Y);
    QApplication::processEvents();
    const std::vector<QImage> before = DeviceImages();
    const QImage status = MainWindow->StatusLine->Canvas()->Image();

    MoveTo(screens[1]);
    for (const auto& control : MainWindow->Controls())
        if (auto* picture = dynamic_cast<TImage*>(control.get());
            picture && picture->HasCanvas() && picture->Visible()) {
            SCOPED_TRACE(picture->Name);
            EXPECT_EQ(picture->Canvas()->Ratio(), 2);
            EXPECT_EQ(picture->Canvas()->DeviceImage().size(),
                      2 * QSize(picture->Width(), picture->Height()));
        }
    const QImage piece = PieceOver(PictureFile("semmi.bmp", 2), PictureFile("o0.bmp", 2));
    EXPECT_EQ(LayerCanvas(0)->DeviceImage().copy(0, 0, 80, 80), piece);
    EXPECT_EQ(LayerCanvas(0)->DeviceImage().copy(80, 80, 80, 80), PictureFile("semmi.bmp", 2));
    EXPECT_EQ(MainWindow->StatusLine->Canvas()->Image(), status);

    MoveTo(screens[0]);
    EXPECT_EQ(DeviceImages(), before);
}
