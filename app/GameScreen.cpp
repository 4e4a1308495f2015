// SPDX-License-Identifier: GPL-3.0-or-later
// The game screen: a new game, the presses on the four layers, Undo and Redo, and what the
// game shows there: its cells, the status line and the side panel.
#include "app/Colours.h"
#include "app/MainWindow.h"
#include "app/StatusLine.h"
#include "cube/Cells.h"
#include "vcl/Canvas.h"

#include <algorithm>

void TMainWindow::StartClick(TObject*) {
    play.Start();
    RememberNames();
}

void TMainWindow::LayerPressed(int layer, int x, int y) {
    // While the mouse is captured a press can arrive from outside the picture: no cell.
    const bool onPicture = x >= 0 && x < LayerPixels && y >= 0 && y < LayerPixels;
    play.Press(onPicture ? std::optional(CellIndex(layer, PositionUnder(x, y))) : std::nullopt);
}

void TMainWindow::Layer1MouseDown(TObject*, TMouseButton, TShiftState, int X, int Y) {
    LayerPressed(0, X, Y);
}

void TMainWindow::Layer2MouseDown(TObject*, TMouseButton, TShiftState, int X, int Y) {
    LayerPressed(1, X, Y);
}

void TMainWindow::Layer3MouseDown(TObject*, TMouseButton, TShiftState, int X, int Y) {
    LayerPressed(2, X, Y);
}

void TMainWindow::Layer4MouseDown(TObject*, TMouseButton, TShiftState, int X, int Y) {
    LayerPressed(3, X, Y);
}

void TMainWindow::UndoClick(TObject*) {
    play.Undo();
}

void TMainWindow::RedoClick(TObject*) {
    play.Redo();
}

void TMainWindow::ShowCommands(bool canUndo, bool canRedo) {
    GameUndo->SetEnabled(canUndo);
    GameRedo->SetEnabled(canRedo);
    GameDraw->SetEnabled(play.CanAskRemote());
    GameResign->SetEnabled(play.CanAskRemote());
}

void TMainWindow::ShowChanges(const Changes& changes) {
    for (int cell : changes.Cells) PaintCell(cell);
    if (changes.Status) WriteStatus(*StatusLine, *changes.Status);
}

// What covers the square, then the pieces over it in the order drawn; when the look only
// adds pieces to what the cell shows, those pieces alone.
void TMainWindow::PaintCell(int cell) {
    const CellLook& look = play.CurrentGame().Look(cell);
    CellLook& shown = painted[cell];
    const std::span<const std::int8_t> before = shown.Pieces(), after = look.Pieces();
    const bool adds = look.Beneath() == shown.Beneath() && before.size() <= after.size() &&
                      std::equal(before.begin(), before.end(), after.begin());
    TCanvas* canvas = Layers()[LayerOf(cell)]->Canvas();
    const LayerPoint origin = CellOrigin(PositionOf(cell));
    if (const TBitmap* cover = pictures.Covering(look.Beneath()); cover && !adds)
        canvas->Draw(origin.X, origin.Y, *cover);
    for (std::size_t k = adds ? before.size() : 0; k < after.size(); ++k)
        canvas->Draw(origin.X, origin.Y, *pictures.Pieces[after[k]]);
    shown = look;
}

// Both names on the window's blue, a white square under each swatch.
void TMainWindow::PaintSidePanel() {
    const Game& game = play.CurrentGame();
    TCanvas* panel = SidePanel->Canvas();
    panel->Brush.Color = WindowBlue;
    panel->Rectangle(3, 3, 158, 118);
    panel->Font.Height = 15;
    panel->Font.Name = "Copperplate Gothic Light";
    panel->Font.Color = StatusYellow;
    panel->TextOut(20, 23, game.Name(Player::First));
    panel->TextOut(20, 73, game.Name(Player::Second));
    panel->Brush.Color = clWhite;
    panel->Rectangle(110, 15, 150, 55);
    panel->Rectangle(110, 65, 150, 105);
    DrawSwatch(Player::First, 110, 15, TSwatchTarget::SidePanel);
    DrawSwatch(Player::Second, 110, 65, TSwatchTarget::SidePanel);
}

void TMainWindow::DrawSwatch(Player player, int x, int y, TSwatchTarget target) {
    const Game& game = play.CurrentGame();
    swatches->Draw(game.Colour(player), x, y, target,
                   {game.Name(Player::First), game.Name(Player::Second)});
}
