// SPDX-License-Identifier: GPL-3.0-or-later
// The Game menu's commands of a game over the network: a draw offered to the other player,
// and resigning.
#include "app/MainWindow.h"
#include "vcl/Translate.h"

namespace {

enum ResignAnswer : std::size_t { ResignTheGame, KeepPlaying };

} // namespace

void TMainWindow::OfferDrawClick(TObject*) {
    play.OfferDraw();
}

// A resignation cannot be taken back, so the player confirms it first. The question does not
// stop the window, so the other player's moves and messages go on arriving meanwhile; the
// answer resigns only the game it was asked in, and the controller only if it still goes on.
void TMainWindow::ResignClick(TObject*) {
    if (ResignQuestion) return;
    const unsigned game = play.History().Games();
    ResignQuestion = std::make_unique<TOpenQuestion>(
        Translate("TMainWindow", "Resign this game?"),
        std::vector<TAnswer>{{Translate("TMainWindow", "Resign"), TAnswerRole::Destructive},
                             {Translate("TMainWindow", "Cancel"), TAnswerRole::Reject}},
        KeepPlaying, KeepPlaying, [this, game](std::size_t answer) {
            ResignQuestion.reset();
            if (answer == ResignTheGame && play.History().Games() == game) play.Resign();
        });
}
