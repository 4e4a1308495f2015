// SPDX-License-Identifier: GPL-3.0-or-later
// Save and Load, on every screen.
#include "app/Unit1.h"
#include "game/GameState.h"
#include "game/Globals.h"
#include "storage/SavedGame.h"

void TForm1::SaveClick(TObject*) {
    SaveGame(GameState, *Board);
}

void TForm1::LoadClick(TObject*) {
    // Both files are read and checked before anything on screen changes.
    const std::optional<TSavedGame> saved = ReadSavedGame();
    if (!saved) return;
    GameState.Player1Color = saved->Player1Color;
    GameState.Player2Color = saved->Player2Color;
    LoadCells(*Board, *saved);
    GameState.Turn = saved->Turn;
    Image9->Show();
    DrawSideSwatches();
    Player1Name = Edit1->Text();
    Player2Name = Edit2->Text();
    Edit1->Hide();
    Edit2->Hide();
    History.Begin(Board->States(), GameState.Turn);
    AfterCommand();
}
