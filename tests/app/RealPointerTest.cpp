// SPDX-License-Identifier: GPL-3.0-or-later
// Presses from a real pointer, as an X server delivers them at a fractional display scale:
// each lands in the cell whose picture the server shows under the pointer. Run by
// check-on-x-server, which starts the server and sets the scale; xdotool moves the server's
// pointer and presses its button.
#include "WindowFixture.h"
#include "cube/Cells.h"
#include "vcl/Canvas.h"
#include "vcl/MainMenu.h"
#include "vcl/MenuItem.h"
#include "vcl/QtBridge.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QStyleHints>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>

namespace {

// The colour the test paints a cell's square in: one of its own for each cell of a layer.
TColor CellColour(int cell) {
    const int position = PositionOf(cell);
    return RGBColor(40 + 12 * position, 230 - 13 * position, 60 * LayerOf(cell) + 20);
}

// Counts the presses that reach a window from the server.
class PressCounter : public QObject {
public:
    int Presses = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress) ++Presses;
        return false;
    }
};

class RealPointer : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        // Presses one after another, a device pixel apart, are presses and not double clicks.
        doubleClick = QGuiApplication::styleHints()->mouseDoubleClickInterval();
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(0);
        MainWindow->Window()->windowHandle()->installEventFilter(&counter);
        Click(MainWindow->Start);
        const CellStates states = TheGame().Cells();
        ASSERT_TRUE(std::all_of(states.begin(), states.end(), [](int s) { return s == 0; }));
    }

    void TearDown() override {
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(doubleClick);
        WindowFixture::TearDown();
    }

    double Ratio() const { return MainWindow->Window()->devicePixelRatioF(); }

    // The window's pixels as the X server holds them, in its device pixels.
    static QImage Grab() {
        QApplication::processEvents();
        QWidget* window = MainWindow->Window();
        return window->screen()
            ->grabWindow(window->winId())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

    // Paints each cell's square of the layer in its own colour, through the layer's canvas
    // as its pictures are drawn, and waits until the server shows them.
    void PaintCells(int layer) {
        TCanvas& canvas = *LayerCanvas(layer);
        for (int position = 0; position < PositionCount; ++position) {
            const LayerPoint origin = CellOrigin(position);
            canvas.Brush.Color = CellColour(CellIndex(layer, position));
            canvas.FillRect({origin.X, origin.Y, origin.X + CellPixels, origin.Y + CellPixels});
        }
        const QPoint middle = DeviceNear(layer, CellCentre(PositionAt(3, 3)));
        const QRgb last = ToQColor(CellColour(CellIndex(layer, PositionAt(3, 3)))).rgb();
        static_cast<void>(
            QTest::qWaitFor([&] { return Grab().pixel(middle.x(), middle.y()) == last; }));
    }

    // The window's device pixel near a logical point of a layer: the middle of a cell, or of
    // where one would lie off the layer, far from any edge, where rounding cannot matter.
    QPoint DeviceNear(int layer, LayerPoint at) const {
        const QPoint inWindow =
            LayerImage(layer)->Widget()->mapTo(MainWindow->Window(), QPoint(at.X, at.Y));
        return {int(std::lround(inWindow.x() * Ratio())), int(std::lround(inWindow.y() * Ratio()))};
    }

    // The cell whose colour the grab shows at a device pixel; -1 for none.
    static int CellShown(const QImage& grab, int layer, QPoint device) {
        if (!grab.rect().contains(device)) return -1;
        for (int position = 0; position < PositionCount; ++position) {
            const int cell = CellIndex(layer, position);
            if (grab.pixel(device) == ToQColor(CellColour(cell)).rgb()) return cell;
        }
        return -1;
    }

    // Presses the server's pointer at a device pixel of the window and returns the cell the
    // press claimed (-1 for none); the press is then taken back.
    int PressAt(QPoint device) {
        const int before = counter.Presses;
        const QString window = QString::number(MainWindow->Window()->winId());
        const int run = QProcess::execute("xdotool", {"mousemove", "--window", window,
                                                      QString::number(device.x()),
                                                      QString::number(device.y()), "click", "1"});
        EXPECT_EQ(run, 0) << "xdotool";
        EXPECT_TRUE(QTest::qWaitFor([&] { return counter.Presses > before; }, 5000))
            << "the press reached the window";
        const CellStates states = TheGame().Cells();
        const auto taken =
            std::find_if(states.begin(), states.end(), [](int state) { return state != 0; });
        if (taken == states.end()) return -1;
        MainWindow->Menu()->Find("GameUndo")->Click();
        EXPECT_EQ(TheGame().Cells(), CellStates{}) << "Undo took the press back";
        return int(taken - states.begin());
    }

    PressCounter counter;
    int doubleClick = 0;
};

} // namespace

// On two layers, along one row of cells and one column: at every device pixel from three
// before to three after each boundary between cells (two across, two down) and each edge of
// the layer, a press claims the cell the server shows there, and none where it shows none.
TEST_F(RealPointer, PressesClaimTheCellShownUnderThePointer) {
    int pressed = 0;
    for (int layer : {0, 1}) {
        PaintCells(layer);
        const QImage grab = Grab();
        for (bool across : {true, false})
            for (int boundary : {0, 1, 2, SideLength}) {
                // The line of cells before and after the boundary along the middle of the row
                // (or column) 2; off the layer there is none.
                const auto cellAt = [&](int line) {
                    if (line < 0 || line >= SideLength) return -1;
                    return CellIndex(layer, across ? PositionAt(2, line) : PositionAt(line, 2));
                };
                const int before = cellAt(boundary - 1), after = cellAt(boundary);
                const auto middle = [&](int line) {
                    const int centre = line * CellPixels + CellPixels / 2;
                    return across ? LayerPoint{centre, CellCentre(PositionAt(2, 2)).Y}
                                  : LayerPoint{CellCentre(PositionAt(2, 2)).X, centre};
                };
                const QPoint step = across ? QPoint(1, 0) : QPoint(0, 1);
                const QPoint to = DeviceNear(layer, middle(boundary));
                QPoint edge = DeviceNear(layer, middle(boundary - 1));
                while (edge != to && CellShown(grab, layer, edge) == before) edge += step;
                SCOPED_TRACE(testing::Message()
                             << "layer " << layer << (across ? ", across" : ", down")
                             << " boundary " << boundary << " at device "
                             << (across ? edge.x() : edge.y()));
                ASSERT_EQ(CellShown(grab, layer, edge), after);
                for (int offset = -3; offset <= 3; ++offset) {
                    const QPoint device = edge + offset * step;
                    const int shown = CellShown(grab, layer, device);
                    SCOPED_TRACE(testing::Message() << "device pixel " << device.x() << ", "
                                                    << device.y() << " shows cell " << shown);
                    ASSERT_TRUE(shown == before || shown == after);
                    EXPECT_EQ(PressAt(device), shown);
                    ++pressed;
                }
            }
    }
    EXPECT_EQ(pressed, 2 * 2 * 4 * 7);
}
