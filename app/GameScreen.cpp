// SPDX-License-Identifier: GPL-3.0-or-later
// The game screen: a new game, and the presses on the four layers.
#include "app/Colours.h"
#include "app/TOptions.h"
#include "app/Unit1.h"
#include "cube/Cells.h"
#include "cube/Rules.h"
#include "game/GameState.h"
#include "game/Globals.h"
#include "game/StatusLine.h"
#include "game/THra.h"
#include "vcl/Canvas.h"

#include <algorithm>

void TForm1::StartClick(TObject*) {
    GameState.Turn = 0;
    Board->ClearAll();
    GameState.Finished = 0;
    Image7->SetEnabled(false);
    Image9->Show();
    Image7->Hide();
    Image8->Show();
    for (TImage* layer : LayerImages) layer->Show();
    Image5->Show();
    for (TImage* layer : LayerImages) layer->SetEnabled(true);
    Player1Name = Edit1->Text();
    Player2Name = Edit2->Text();
    Edit1->SetEnabled(false);
    Edit2->SetEnabled(false);
    Edit1->Hide();
    Edit2->Hide();
    WritePlayerStatus(1, " is on the turn.");
    PaintSidePanel();
    Start->SetEnabled(false);
    Options->SetEnabled(false);
    History.Begin(Board->States(), GameState.Turn);
    AfterCommand();
}

// Both names on the window's blue, a white square under each swatch.
void TForm1::PaintSidePanel() {
    PanelCanvas->Brush.Color = WindowBlue;
    PanelCanvas->Rectangle(3, 3, 158, 118);
    PanelCanvas->Font.Height = 15;
    PanelCanvas->Font.Name = "Copperplate Gothic Light";
    PanelCanvas->Font.Color = StatusYellow;
    PanelCanvas->TextOut(20, 23, Player1Name);
    PanelCanvas->TextOut(20, 73, Player2Name);
    PanelCanvas->Brush.Color = clWhite;
    PanelCanvas->Rectangle(110, 15, 150, 55);
    PanelCanvas->Rectangle(110, 65, 150, 105);
    DrawSideSwatches();
}

void TForm1::DrawSideSwatches() {
    Swatch1->Draw(GameState.Player1Color, 110, 15, SidePanel);
    Swatch2->Draw(GameState.Player2Color, 110, 65, SidePanel);
}

bool TForm1::PersonCouldPress() const {
    if (!Image1->Visible() || !Image1->Enabled() || Image6->Visible()) return false;
    const CellStates cells = Board->States();
    return FirstCompleteLine(cells) < 0 && std::count(cells.begin(), cells.end(), 0) > 0;
}

bool TForm1::PressLayer(int layer, int x, int y) {
    // While the mouse is captured a press can arrive from outside the picture: no cell.
    if (x < 0 || x >= LayerPixels || y < 0 || y >= LayerPixels) return false;
    // The layers stay on after a draw and show above the settings panel; while that screen
    // is open a press must not end the game again, which would bring back Start and Options.
    if (Image6->Visible()) return false;
    const bool claims = Board->Cells[layer][PositionUnder(x, y)]->GetState() == 0;
    GameState.Turn = (GameState.Turn + 1) % 2;
    Board->Click(x, y, layer);
    if (Board->CheckResult() == 0) return claims;
    Board->ShowResult();
    Start->SetEnabled(true);
    Image9->Hide();
    Options->SetEnabled(true);
    return claims;
}

void TForm1::MoveAt(int layer, int x, int y) {
    if (PressLayer(layer, x, y)) History.Played(CellIndex(layer, PositionUnder(x, y)));
}

bool TForm1::PressCell(int cell) {
    const LayerPoint centre = CellCentre(PositionOf(cell));
    return PressLayer(LayerOf(cell), centre.X, centre.Y);
}

void TForm1::MoveTo(int cell) {
    if (PressCell(cell)) History.Played(cell);
}

void TForm1::LayerPressed(int layer, int x, int y) {
    if (ComputerThinking()) return;
    MoveAt(layer, x, y);
    AfterCommand();
}

void TForm1::Image1MouseDown(TObject*, TMouseButton, TShiftState, int X, int Y) {
    LayerPressed(0, X, Y);
}

void TForm1::Image2MouseDown(TObject*, TMouseButton, TShiftState, int X, int Y) {
    LayerPressed(1, X, Y);
}

void TForm1::Image3MouseDown(TObject*, TMouseButton, TShiftState, int X, int Y) {
    LayerPressed(2, X, Y);
}

void TForm1::Image4MouseDown(TObject*, TMouseButton, TShiftState, int X, int Y) {
    LayerPressed(3, X, Y);
}
