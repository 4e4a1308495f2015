// SPDX-License-Identifier: GPL-3.0-or-later
// The game's real main window, created as the program creates it: in a fresh temporary
// working folder, with the pictures found beside the program.
#pragma once

#include "app/MainWindow.h"
#include "vcl/Application.h"

#include <QString>
#include <QTemporaryDir>

// A fresh temporary working folder, current while it lives; bare picture names resolve to
// the build's program folder, as they do for the program started elsewhere.
class TemporaryWorkingFolder {
public:
    TemporaryWorkingFolder();
    ~TemporaryWorkingFolder();
    TemporaryWorkingFolder(const TemporaryWorkingFolder&) = delete;
    TemporaryWorkingFolder& operator=(const TemporaryWorkingFolder&) = delete;

private:
    QTemporaryDir folder;
    QString previous;
};

// The application with its main window, shown.
class GameWindow {
public:
    GameWindow();
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    TMainWindow& Form() const { return *MainWindow; }

    // The left button pressed, and released, at the middle of a cell (16 x layer + position)
    // of a layer picture, as mouse events.
    void Press(int cell) const;
    void Release(int cell) const;
    // A whole press and release on a cell, repainted.
    void Play(int cell) const;

private:
    TemporaryWorkingFolder folder;
    int argc = 0;
    TApplication application;
};

// Paints at once what the last handler left to repaint, as the event loop does before it
// takes the next input event.
void RepaintNow();
