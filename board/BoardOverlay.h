// SPDX-License-Identifier: GPL-3.0-or-later
// A board of square cells laid over picture controls, as the keyboard and assistive
// technology see it. Its widget lies over the pictures and draws the keyboard cursor and
// outlined cells there, never into the pictures' drawing surfaces; presses go through it to
// the pictures. It takes the focus in the window's tab order and reads to assistive
// technology as one table of cells for each picture.
#pragma once

#include "board/BoardCells.h"
#include "vcl/Button.h"
#include "vcl/Image.h"
#include "vcl/Overlay.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

class QWidget;

// The cells are numbered as TBoardCells says.
using TReadCellEvent = std::function<void(TObject* sender, int cell, TCellReading& reading)>;

class TBoardOverlay : public TOverlay, public TBoardCells {
public:
    // Over the pictures (of one window), each side x side cells of cellPixels, above every
    // picture of the window; hidden and disabled until told otherwise.
    TBoardOverlay(std::string name, std::vector<TImage*> pictures, int side, int cellPixels,
                  TBoardTexts texts);
    ~TBoardOverlay() override;

    const std::vector<TImage*>& Pictures() const override { return pictures; }
    int Side() const override { return side; }
    int CellPixels() const override { return cellPixels; }
    int CellCount() const;
    const TBoardTexts& Texts() const override { return texts; }
    // New words for the board, read from the next question of assistive technology on.
    void SetTexts(TBoardTexts words) { texts = std::move(words); }

    // The keyboard cursor: its cell (0 until moved) and whether it shows. It shows only
    // while the board is visible and enabled; a mouse press in the window hides it.
    int Cursor() const override { return cursor; }
    bool CursorShown() const override { return cursorShown; }
    // Moves the cursor to the cell and shows it.
    void ShowCursor(int cell) override;
    void HideCursor() override;

    // The cell the player points at: the one under the pointer, or the cursor's while it
    // shows and keys were used after the pointer last moved; -1 for none.
    int HotCell() const;

    // The cells drawn with a frame; the cursor is drawn over them.
    void SetOutlines(std::vector<TCellOutline> outlines);
    const std::vector<TCellOutline>& Outlines() const override { return outlines; }

    // The cell drawn with a mark at its middle, under the outlines and the cursor; -1 for none.
    void SetMark(int cell);
    int Mark() const override { return mark; }

    bool Focused() const;
    void SetFocus();

    // What OnReadCell says of the cell.
    TCellReading ReadCell(int cell) override;
    // The cell's name: CellName with its place and the text of its reading.
    std::string CellName(int cell, const TCellReading& reading) const override;

    // Runs after every handler of the window and when the hot cell changes: the window
    // brings the board's visibility, availability and outlines up to date with the game.
    TNotifyEvent OnUpdate;
    TReadCellEvent OnReadCell;

    // Runs OnUpdate, then tells assistive technology which cells changed.
    void Update() override;

private:
    // What the board's widget tells it.
    void PointerAt(int cell) override;
    void MousePressed() override;
    void ReportChanges() override;
    // The cursor or the hot cell may have moved: repaint, and update when the hot cell did.
    void Changed();

    const std::vector<TImage*> pictures;
    const int side;
    const int cellPixels;
    TBoardTexts texts;
    int cursor = 0;
    bool cursorShown = false;
    int pointed = -1;
    // The pointer moved after the keys were last used.
    bool pointerLast = false;
    int lastHot = -1;
    bool updating = false;
    std::vector<TCellOutline> outlines;
    int mark = -1;
};
