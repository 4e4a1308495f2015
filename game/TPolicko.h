// SPDX-License-Identifier: GPL-3.0-or-later
// One cell of the cube: whose piece it holds and where it is drawn.
#pragma once

#include <cstdint>

class TBitmap;

class TPolicko {
public:
    // An empty cell of the given layer (0..3) and position (0..15); draws nothing.
    TPolicko(int layer, int pos);

    // 0 empty, 1 player 1, -1 player 2.
    std::int32_t State;
    std::int32_t Layer;
    std::int32_t Pos;
    // The cell shows a hint mark (beneath a piece drawn since): kept only for what assistive
    // technology reads; the rules never look at it.
    bool HintMarked = false;

    // Empties the cell and shows the empty picture.
    void Clear();
    // Stores the state and place and draws the piece for states 1 and -1; advances the turn.
    void Place(int state, int layer, int pos);
    // Paints the cell as its state says: the empty picture or its owner's piece.
    void Redraw();
    int GetState() const { return State; }

    // The move on this cell: an empty cell takes the piece of the player Turn names; a taken
    // cell undoes the press's advance of the turn.
    void Claim();
    // Paints the piece of the player Turn names, names the other player in the status line
    // while the game runs, and disables the layers once a winning line is marked.
    void ShowMove();
    // Highlights the cell as part of a winning line.
    void MarkWin();
    // Marks the cell as one that completes a line.
    void MarkHint();

    // Draws a picture with its top-left corner at the cell's origin in its layer.
    void DrawPicture(const TBitmap& picture) const;
};
