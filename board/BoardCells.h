// SPDX-License-Identifier: GPL-3.0-or-later
// A board's cells as its widget and assistive technology read them, and what the widget tells
// the board of the pointer, the keys and the focus: so that neither needs the board's control
// (board/BoardOverlay.h), which owns them.
#pragma once

#include "vcl/Image.h"
#include "vcl/Types.h"

#include <string>
#include <vector>

// What a cell holds, in words, and whether it can still be chosen.
struct TCellReading {
    std::string Text;
    bool ReadOnly = false;
};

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

// Cells are numbered picture by picture, row by row: picture * side * side + row * side +
// column.
class TBoardCells {
public:
    virtual const std::vector<TImage*>& Pictures() const = 0;
    virtual int Side() const = 0;
    virtual int CellPixels() const = 0;
    virtual const TBoardTexts& Texts() const = 0;
    // The keyboard cursor's cell and whether it shows.
    virtual int Cursor() const = 0;
    virtual bool CursorShown() const = 0;
    // The cells drawn with a frame.
    virtual const std::vector<TCellOutline>& Outlines() const = 0;
    // The cell drawn with a mark at its middle; -1 for none.
    virtual int Mark() const = 0;
    // What the cell holds, in words, and its name for assistive technology.
    virtual TCellReading ReadCell(int cell) = 0;
    virtual std::string CellName(int cell, const TCellReading& reading) const = 0;

    // Moves the cursor to the cell and shows it; hides it.
    virtual void ShowCursor(int cell) = 0;
    virtual void HideCursor() = 0;
    // The pointer moved onto the cell (-1: off every cell).
    virtual void PointerAt(int cell) = 0;
    // A mouse button was pressed somewhere in the window.
    virtual void MousePressed() = 0;
    // Tells assistive technology what changed since it was last told.
    virtual void ReportChanges() = 0;

protected:
    ~TBoardCells() = default;
};
