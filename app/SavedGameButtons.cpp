// SPDX-License-Identifier: GPL-3.0-or-later
// Save and Load, on every screen.
#include "app/Unit1.h"
#include "storage/SavedGame.h"

void TForm1::SaveClick(TObject*) {
    SaveGame(play.CurrentGame());
}

void TForm1::LoadClick(TObject*) {
    // Both files are read and checked before anything on screen changes.
    if (const std::optional<SavedGame> saved = ReadSavedGame()) play.Load(*saved);
}
