// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameWindow.h"

#include "cube/Cells.h"
#include "vcl/Bitmap.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <stdexcept>

// Drives the real main window for benchmarks. The folder member is constructed before the
// application, so the temporary folder is current and the picture search path set by the time the
// form is created. Teardown runs the other way, so the former working folder comes back last.
TemporaryWorkingFolder::TemporaryWorkingFolder() : previous(QDir::currentPath()) {
    if (!folder.isValid()) throw std::runtime_error("no temporary folder");
    QDir::setCurrent(folder.path());
    TBitmap::SearchPath = {GLIMMORA_PROGRAM_DIR};
}

TemporaryWorkingFolder::~TemporaryWorkingFolder() {
    QDir::setCurrent(previous);
    TBitmap::SearchPath.clear();
}

GameWindow::GameWindow() : application(argc, nullptr) {
    application.Initialize();
    application.CreateForm(MainWindow);
    MainWindow->Show();
    // Waits up to Qt's default timeout, so no benchmark starts on a window that isn't exposed.
    if (!QTest::qWaitForWindowExposed(MainWindow->Widget())) throw std::runtime_error("no window");
    RepaintNow();
}

GameWindow::~GameWindow() {
    application.DestroyMainForm();
    // The pointer is global and outlives the form, so it mustn't keep the old address.
    MainWindow = nullptr;
}

namespace {

QWidget* LayerWidget(int cell) {
    TImage* pictures[] = {MainWindow->Layer1, MainWindow->Layer2, MainWindow->Layer3,
                          MainWindow->Layer4};
    // Cell 37 is 16 x 2 + 5: position 5 on Layer3.
    return pictures[LayerOf(cell)]->Widget();
}

// The middle of the cell in its layer picture.
QPoint Middle(int cell) {
    const LayerPoint centre = CellCentre(PositionOf(cell));
    return {centre.X, centre.Y};
}

} // namespace

void GameWindow::Press(int cell) const {
    QTest::mousePress(LayerWidget(cell), Qt::LeftButton, {}, Middle(cell));
}

void GameWindow::Release(int cell) const {
    QTest::mouseRelease(LayerWidget(cell), Qt::LeftButton, {}, Middle(cell));
}

void GameWindow::Play(int cell) const {
    Press(cell);
    Release(cell);
    RepaintNow();
}

void RepaintNow() {
    // Delivers queued repaint requests without waiting for new input.
    QApplication::sendPostedEvents();
}
