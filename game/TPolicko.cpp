#include "game/TPolicko.h"

#include "game/GameState.h"
#include "game/Globals.h"
#include "vcl/Canvas.h"

TPolicko::TPolicko(int layer, int pos) : State(0), Layer(layer), Pos(pos) {
    GameState.BoardEnabled = 1;
}

void TPolicko::DrawPicture(const TBitmap& picture) const {
    LayerCanvas[Layer]->Draw((Pos % 4) * 40, (Pos / 4) * 40, picture);
}

void TPolicko::Clear() {
    State = 0;
    GameState.BoardEnabled = 1;
    DrawPicture(*EmptyPicture);
}

void TPolicko::Redraw() {
    if (State == 0) DrawPicture(*EmptyPicture);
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
