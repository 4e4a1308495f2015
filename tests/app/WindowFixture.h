// SPDX-License-Identifier: GPL-3.0-or-later
// The real main window, created as the program creates it, in a fresh working directory.
#pragma once

#include "StandInMover.h"
#include "WorkingFolder.h"
#include "app/MainWindow.h"
#include "cube/Rules.h"
#include "vcl/Application.h"

#include <QImage>
#include <array>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

class WindowFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Creates the window as the program does, with the stand-in for the engine (SetUp does
    // it unless a test wants to prepare the folder first).
    void CreateWindow();

    void Click(TButton* button);
    // A real mouse press (and release) on a layer picture.
    void Press(TImage* layer, int x, int y, Qt::MouseButton button = Qt::LeftButton);
    // A press in the middle of a cell (16 x layer + position); presses on cells in turn.
    void PressCentre(int cell);
    void PressCentres(const std::vector<int>& cells);

    // Makes the window the active one, as keys and focus need, also on an X server without a
    // window manager; false when it does not become active.
    static bool ActivateWindow();

    // The window as it is on screen.
    QImage Screenshot() const;
    // The pixels of a button's caption as it is on screen.
    std::vector<QColor> CaptionPixelsOf(TButton* button) const;

    WorkingFolder folder;
    // The stand-in's controls, kept across the windows of one test.
    std::shared_ptr<MoverControl> mover = std::make_shared<MoverControl>();
    int argc = 0;
    std::optional<TApplication> application;
    std::vector<std::string> errors;
    bool createInSetUp = true;
    // The computer plays with the real engine instead of the stand-in.
    bool realEngine = false;
};

// The window's game, as its controller has it.
const Game& TheGame();
// The picture of a layer (0..3) and its drawing surface.
TImage* LayerImage(int layer);
TCanvas* LayerCanvas(int layer);
// The pictures the window draws with, and a piece of a colour among them.
const TPictureSet& Pictures();
const TBitmap* Piece(int colour);

// The game's flags and counters, as a snapshot holds them.
struct GameFields {
    int Turn;
    bool Finished, BoardEnabled, HelpOn, HintsShown;
    int Player1Color, Player2Color, FilledCount;
};

// Everything a command may change in the game and the window, to compare before and after.
struct WindowSnapshot {
    GameFields Game;
    CellStates Cells;
    std::array<QImage, 4> Layers;
    QImage Status, Settings, Panel;
    // Name, visible and enabled of every control, in creation order.
    std::vector<std::tuple<std::string, bool, bool>> Controls;
    bool OffSelected, OnSelected;
    std::string Player1, Player2;
};

WindowSnapshot TakeSnapshot();

// What differs between two snapshots, by name; empty when they are alike.
std::vector<std::string> Differences(const WindowSnapshot& before, const WindowSnapshot& after);

// What a board cell shows: the piece, if any, drawn over the empty picture or another.
QImage CellPicture(const TBitmap* piece, const TBitmap* beneath = nullptr);
// The 40 x 40 square of a cell on its layer's surface.
QImage CellImage(int layer, int pos);
// The same of a cell in cell order.
QImage CellSquare(int cell);
// The piece a cell of this state shows in the current colours; nothing for other states.
const TBitmap* PieceOf(int state);
// True when the status line holds exactly this text in the status font at (x, 50).
bool StatusReads(const std::string& text, int x = 70);
// The cells, by index in cell order, whose state or picture is not what the 64 digits of a
// saved "abc.txt" stand for ("2" is player 2, the others their own value).
std::vector<int> CellsUnlike(const std::string& digits);
