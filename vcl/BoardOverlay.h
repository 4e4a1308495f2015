// SPDX-License-Identifier: GPL-3.0-or-later
// A board of square cells laid over picture controls, as the keyboard and assistive
// technology see it. Its widget lies over the pictures and draws the keyboard cursor and
// outlined cells there, never into the pictures' drawing surfaces; presses go through it to
// the pictures. It takes the focus in the window's tab order and reads to assistive
// technology as one table of cells for each picture.
#pragma once

#include "vcl/Button.h"
#include "vcl/Control.h"
#include "vcl/Image.h"

#include <functional>
#include <string>
#include <vector>

class QWidget;

// What a cell holds, in words, and whether it can still be chosen.
struct TCellReading {
    std::string Text;
    bool ReadOnly = false;
};

// Cells are numbered picture by picture, row by row: picture * side * side + row * side +
// column.
using TReadCellEvent = std::function<void(TObject* sender, int cell, TCellReading& reading)>;

// A cell drawn with a frame of its own colour; a dashed frame tells it apart without colour.
struct TCellOutline {
    int Cell;
    TColor Color;
    bool Dashed;

    friend bool operator==(const TCellOutline&, const TCellOutline&) = default;
};

// What assistive technology reads for the board, its pictures and its cells.
struct TBoardTexts {
    // The board as a whole.
    std::string Name;
    // A picture: "%1" is its number, from 1.
    std::string PictureName;
    // A cell: "%1" its picture's number, "%2" its row, "%3" its column (each from 1), "%4"
    // the text OnReadCell gives it.
    std::string CellName;
};

class TBoardOverlay : public TControl {
public:
    // Over the pictures (of one window), each side x side cells of cellPixels, above every
    // picture of the window; hidden and disabled until told otherwise.
    TBoardOverlay(std::string name, std::vector<TImage*> pictures, int side, int cellPixels,
                  TBoardTexts texts);
    ~TBoardOverlay() override;

    const std::vector<TImage*>& Pictures() const { return pictures; }
    int Side() const { return side; }
    int CellPixels() const { return cellPixels; }
    int CellCount() const;
    const TBoardTexts& Texts() const { return texts; }

    // The keyboard cursor: its cell (0 until moved) and whether it shows. It shows only
    // while the board is visible and enabled; a mouse press in the window hides it.
    int Cursor() const { return cursor; }
    bool CursorShown() const { return cursorShown; }
    // Moves the cursor to the cell and shows it.
    void ShowCursor(int cell);
    void HideCursor();

    // The cell the player points at: the one under the pointer, or the cursor's while it
    // shows and keys were used after the pointer last moved; -1 for none.
    int HotCell() const;

    // The cells drawn with a frame; the cursor is drawn over them.
    void SetOutlines(std::vector<TCellOutline> outlines);
    const std::vector<TCellOutline>& Outlines() const { return outlines; }

    // The cell drawn with a mark at its middle, under the outlines and the cursor; -1 for none.
    void SetMark(int cell);
    int Mark() const { return mark; }

    bool Focused() const;
    void SetFocus();

    // What OnReadCell says of the cell.
    TCellReading ReadCell(int cell);
    // The cell's name: CellName with its place and the text of its reading.
    std::string CellName(int cell, const TCellReading& reading) const;

    // Runs after every handler of the window and when the hot cell changes: the window
    // brings the board's visibility, availability and outlines up to date with the game.
    TNotifyEvent OnUpdate;
    TReadCellEvent OnReadCell;

    // Runs OnUpdate, then tells assistive technology which cells changed.
    void Update();

private:
    friend class BoardWidget;
    // The pointer moved onto the cell (-1: off every cell).
    void PointerAt(int cell);
    // A mouse button was pressed somewhere in the window.
    void MousePressed();
    // The cursor or the hot cell may have moved: repaint, and update when the hot cell did.
    void Changed();

    const std::vector<TImage*> pictures;
    const int side;
    const int cellPixels;
    const TBoardTexts texts;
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
