// SPDX-License-Identifier: GPL-3.0-or-later
// Save and Load, on every screen.
#include "app/MainWindow.h"
#include "storage/SavedGame.h"

void TMainWindow::SaveClick(TObject*) {
    SaveGame(play.CurrentGame());
    play.GameSaved();
}

void TMainWindow::LoadClick(TObject*) {
    // Both files are read and checked before anything on screen changes.
    if (const std::optional<SavedGame> saved = ReadSavedGame()) play.Load(*saved);
}
