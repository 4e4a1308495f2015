// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowFixture.h"

#include "Pictures.h"
#include "ScreenPixels.h"
#include "app/Colours.h"
#include "app/EngineMover.h"
#include "cube/Cells.h"
#include "vcl/Canvas.h"

#include <QTest>

// Runs the real main window under test, feeds it mouse clicks and compares what it draws. SetUp
// clears remembered choices and, unless told otherwise, calls CreateWindow, which fills the global
// MainWindow. The free functions below reach the game, layers and pictures through that pointer,
// so they need a window between CreateWindow and TearDown. TakeSnapshot gathers game fields,
// pictures and control states, and Differences names whatever is unlike in two of them.
void WindowFixture::SetUp() {
    // Every test begins as a first run: no choices or scores remembered from another test.
    // The test program keeps them in temporary folders of its own.
    for (const char* folder : {"XDG_CONFIG_HOME", "XDG_DATA_HOME"}) {
        const QString path = qEnvironmentVariable(folder);
        // An empty variable would turn the path below into "/glimmora" at the root of the file
        // system, so the test stops before anything is removed.
        ASSERT_FALSE(path.isEmpty()) << folder;
        QDir(path + "/glimmora").removeRecursively();
    }
    if (createInSetUp) CreateWindow();
}

void WindowFixture::CreateWindow() {
    application.emplace(argc, nullptr);
    // Exceptions that reach this handler are kept as text, so a test can check that there were
    // none or read what was said.
    application->OnException = [this](const std::exception& e) { errors.push_back(e.what()); };
    application->CreateForm(MainWindow);
    if (realEngine)
        // The book is looked for where the program looks: the working folder first.
        MainWindow->UseMover(std::make_unique<TEngineMover>(
            std::vector<std::string>{".", PicturesFolder().toStdString()}));
    else
        MainWindow->UseMover(std::make_unique<StandInMover>(mover));
    MainWindow->Play().ComputerPause = std::chrono::milliseconds(0);
    MainWindow->Show();
    // Waits until the window system shows the window, since clicks and screenshots depend on it. A
    // failure returns from this function only, not from a test that called it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(MainWindow->Widget()));
}

// May run twice in one test: the Undo and Redo test calls it to get a second window, and the
// framework calls it again at the end, when resetting an empty optional does nothing. The folder,
// the mover controls and the collected errors stay for the next window.
void WindowFixture::TearDown() {
    application.reset();
    MainWindow = nullptr;
}

void WindowFixture::Click(TButton* button) {
    QTest::mouseClick(button->Widget(), Qt::LeftButton);
}

void WindowFixture::Press(TImage* layer, int x, int y, Qt::MouseButton button) {
    QTest::mouseClick(layer->Widget(), button, {}, QPoint(x, y));
}

// Cell 21, for example, is position 5 on layer 1, as 16 x 1 + 5 = 21.
void WindowFixture::PressCentre(int cell) {
    const LayerPoint centre = CellCentre(PositionOf(cell));
    Press(LayerImage(LayerOf(cell)), centre.X, centre.Y);
}

void WindowFixture::PressCentres(const std::vector<int>& cells) {
    for (int cell : cells) PressCentre(cell);
}

bool WindowFixture::ActivateWindow() {
    MainWindow->Window()->activateWindow();
    return QTest::qWaitForWindowActive(MainWindow->Window());
}

QImage WindowFixture::Screenshot() const {
    // Handles pending repaints first, so the picture shows the result of the last command.
    QApplication::processEvents();
    return MainWindow->Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

std::vector<QColor> WindowFixture::CaptionPixelsOf(TButton* button) const {
    // A widget's geometry is relative to its parent, so this fits buttons placed directly on the
    // window's widget.
    return CaptionPixels(Screenshot(), button->Widget()->geometry());
}

const Game& TheGame() {
    return MainWindow->Play().CurrentGame();
}

// The layer is an unchecked index and must be 0 to 3.
TImage* LayerImage(int layer) {
    return std::array{MainWindow->Layer1, MainWindow->Layer2, MainWindow->Layer3,
                      MainWindow->Layer4}[layer];
}

TCanvas* LayerCanvas(int layer) {
    return LayerImage(layer)->Canvas();
}

const TPictureSet& Pictures() {
    return MainWindow->Pictures();
}

const TBitmap* Piece(int colour) {
    return Pictures().Pieces[colour].get();
}

WindowSnapshot TakeSnapshot() {
    const Game& game = TheGame();
    // The values follow the declaration order of WindowSnapshot; the two empty braces are Layers
    // and Controls, filled in below.
    WindowSnapshot s{{game.Turn(), game.Finished(), game.BoardEnabled(), game.HelpOn(),
                      game.HintsShown(), game.Colour(Player::First), game.Colour(Player::Second),
                      game.FilledCount()},
                     TheGame().Cells(),
                     {},
                     MainWindow->StatusLine->Canvas()->Image(),
                     MainWindow->SettingsPanel->Canvas()->Image(),
                     MainWindow->SidePanel->Canvas()->Image(),
                     {},
                     MainWindow->HelpOff->Checked(),
                     MainWindow->HelpOn->Checked(),
                     TheGame().Name(Player::First),
                     TheGame().Name(Player::Second)};
    for (int k = 0; k < 4; ++k) s.Layers[k] = LayerCanvas(k)->Image();
    for (const auto& control : MainWindow->Controls())
        s.Controls.emplace_back(control->Name, control->Visible(), control->Enabled());
    return s;
}

// Callers match these names as exact text: the Undo and Redo test erases "FilledCount" and
// "settings panel picture" from the result, so a renamed entry would no longer be left out there.
std::vector<std::string> Differences(const WindowSnapshot& before, const WindowSnapshot& after) {
    std::vector<std::string> found;
    auto compare = [&found](bool alike, const std::string& what) {
        if (!alike) found.push_back(what);
    };
    const GameFields &a = before.Game, &b = after.Game;
    compare(a.Turn == b.Turn, "Turn");
    compare(a.Finished == b.Finished, "Finished");
    compare(a.BoardEnabled == b.BoardEnabled, "BoardEnabled");
    compare(a.HelpOn == b.HelpOn, "HelpOn");
    compare(a.HintsShown == b.HintsShown, "HintsShown");
    compare(a.Player1Color == b.Player1Color, "Player1Color");
    compare(a.Player2Color == b.Player2Color, "Player2Color");
    compare(a.FilledCount == b.FilledCount, "FilledCount");
    compare(before.Cells == after.Cells, "cells");
    for (int k = 0; k < 4; ++k)
        compare(before.Layers[k] == after.Layers[k], "layer " + std::to_string(k) + " picture");
    compare(before.Status == after.Status, "status line picture");
    compare(before.Settings == after.Settings, "settings panel picture");
    compare(before.Panel == after.Panel, "side panel picture");
    // Controls are paired by their place in the list, which relies on both windows creating them
    // in the same order; the loop stops at the end of the shorter list.
    for (std::size_t i = 0; i < before.Controls.size() && i < after.Controls.size(); ++i) {
        const auto& [name, visible, enabled] = before.Controls[i];
        compare(visible == std::get<1>(after.Controls[i]), name + " visible");
        compare(enabled == std::get<2>(after.Controls[i]), name + " enabled");
    }
    compare(before.OffSelected == after.OffSelected, "\"is off\" selected");
    compare(before.OnSelected == after.OnSelected, "\"is on\" selected");
    compare(before.Player1 == after.Player1, "Player1Name");
    compare(before.Player2 == after.Player2, "Player2Name");
    return found;
}

QImage CellPicture(const TBitmap* piece, const TBitmap* beneath) {
    return Composed(beneath ? *beneath : *Pictures().Empty, piece);
}

QImage CellSquare(int cell) {
    const LayerPoint origin = CellOrigin(PositionOf(cell));
    return LayerCanvas(LayerOf(cell))->Image().copy(origin.X, origin.Y, CellPixels, CellPixels);
}

QImage CellImage(int layer, int pos) {
    return CellSquare(CellIndex(layer, pos));
}

const TBitmap* PieceOf(int state) {
    // Looks up the owner's present colour, so the answer for the same state changes when a
    // player's colour does.
    if (const std::optional<Player> owner = OwnerOf(state)) return Piece(TheGame().Colour(*owner));
    return nullptr;
}

// Draws the text on a blank surface of its own and compares the whole picture, so leftovers of an
// earlier message also make it false.
bool StatusReads(const std::string& text, int x) {
    TCanvas expected(337, 136);
    expected.Font = {"Arial", StatusYellow, 28};
    expected.TextOut(x, 50, text);
    // At least one pixel must be in the status colour; otherwise text that leaves no mark, such as
    // an empty string, would match a blank status line.
    bool yellow = false;
    for (int y = 0; y < 136 && !yellow; ++y)
        for (int x2 = 0; x2 < 337 && !yellow; ++x2) yellow = expected.Pixel(x2, y) == StatusYellow;
    return yellow && MainWindow->StatusLine->Canvas()->Image() == expected.Image();
}

// Needs at least CellCount digits. A cell is listed once, whether its state, its picture or both
// are unlike.
std::vector<int> CellsUnlike(const std::string& digits) {
    std::vector<int> unlike;
    for (int k = 0; k < CellCount; ++k) {
        // '2' becomes -1, the second player's state; '0' and '1' become 0 and 1.
        const int state = digits[k] == '2' ? -1 : digits[k] - '0';
        if (TheGame().Cells()[k] != state ||
            CellImage(LayerOf(k), PositionOf(k)) != CellPicture(PieceOf(state)))
            unlike.push_back(k);
    }
    return unlike;
}
