// SPDX-License-Identifier: GPL-3.0-or-later
// A window with a board over two pictures of 3 x 3 cells, a default button and an edit box,
// that records what reaches its handlers.
#pragma once

#include "board/BoardDescription.h"
#include "vcl/Application.h"

#include <QImage>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

struct BoardForm : TForm {
    BoardForm();

    void OkClick(TObject*) { ++okClicks; }
    void KeyDown(TObject*, TKey& key, TShiftState shift);
    void BoardUpdate(TObject*) { ++updates; }
    // Cells read "odd" or "even", those of `taken` their text there and read-only.
    void ReadCell(TObject*, int cell, TCellReading& reading);

    TImage* Left = nullptr;
    TImage* Right = nullptr;
    TButton* Ok = nullptr;
    TEdit* Name = nullptr;
    TBoardOverlay* Board = nullptr;
    int okClicks = 0;
    int updates = 0;
    std::vector<TKey> keys;
    bool shifted = false;
    std::map<int, std::string> taken;
};

class BoardFormFixture : public ::testing::Test {
protected:
    void SetUp() override;

    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) const;
    // The board shown and taking keys, as a window does once a game is on.
    void Play();
    QImage Screenshot() const;

    int argc = 0;
    TApplication application{argc, nullptr};
    BoardForm* form = nullptr;
};
