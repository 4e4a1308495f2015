// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/TPolicko.h"

#include "cube/Cells.h"
#include "game/GameState.h"
#include "game/Globals.h"
#include "game/StatusLine.h"
#include "vcl/Canvas.h"
#include "vcl/Image.h"

// Keeps one cell's state and paints it on the canvas of its layer, sharing the turn, the players'
// colours and BoardEnabled with the other cells through GameState. Claim sets the state and hands
// over to ShowMove, which paints the piece and names the other player. Turn must already name the
// moving player when Claim runs: 1 gives State 1, 0 gives State -1.
TPolicko::TPolicko(int layer, int pos) : State(0), Layer(layer), Pos(pos) {
    GameState.BoardEnabled = 1;
}

void TPolicko::DrawPicture(const TBitmap& picture) const {
    const LayerPoint origin = CellOrigin(Pos);
    LayerCanvas[Layer]->Draw(origin.X, origin.Y, picture);
}

void TPolicko::Clear() {
    State = 0;
    HintMarked = false;
    GameState.BoardEnabled = 1;
    DrawPicture(*EmptyPicture);
}

void TPolicko::Redraw() {
    if (State == 0) {
        DrawPicture(*EmptyPicture);
        HintMarked = false;
    }
    if (State == 1) DrawPicture(*PiecePictures[GameState.Player1Color]);
    if (State == -1) DrawPicture(*PiecePictures[GameState.Player2Color]);
}

void TPolicko::Place(int state, int layer, int pos) {
    State = state;
    Layer = layer;
    Pos = pos;
    if (State == 1) DrawPicture(*PiecePictures[GameState.Player1Color]);
    if (State == -1) DrawPicture(*PiecePictures[GameState.Player2Color]);
    GameState.Turn = (GameState.Turn + 1) % 2;
}

void TPolicko::Claim() {
    if (State != 0) {
        // Turn switches between 0 and 1, so a second advance takes back the first: 0 to 1, then 1
        // to 0.
        GameState.Turn = (GameState.Turn + 1) % 2;
        return;
    }
    if (GameState.Turn == 0) State = -1;
    if (GameState.Turn == 1) State = 1;
    ShowMove();
}

void TPolicko::ShowMove() {
    const bool taken = State == 1 || State == -1;
    if (GameState.Turn == 1 && taken) {
        DrawPicture(*PiecePictures[GameState.Player1Color]);
        if (GameState.Finished == 0) WritePlayerStatus(2, " is on the turn.");
    }
    if (GameState.Turn == 0 && taken) {
        DrawPicture(*PiecePictures[GameState.Player2Color]);
        if (GameState.Finished == 0) WritePlayerStatus(1, " is on the turn.");
    }
    if (GameState.BoardEnabled != 1)
        for (TImage* layer : LayerImages) layer->SetEnabled(GameState.BoardEnabled != 0);
}

void TPolicko::MarkWin() {
    DrawPicture(*HighlightPicture);
    HintMarked = false;
    ShowMove();
    // Set after ShowMove: with the flag at 1 before, the first cell marked leaves the layers
    // enabled, and ShowMove for the next one marked disables them.
    GameState.BoardEnabled = 0;
}

void TPolicko::MarkHint() {
    DrawPicture(*HintPicture);
    HintMarked = true;
}
