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
// controller resigns only if the game still goes on when the answer comes.
void TMainWindow::ResignClick(TObject*) {
    if (ResignQuestion) return;
    ResignQuestion = std::make_unique<TOpenQuestion>(
        Translate("TMainWindow", "Resign this game?"),
        std::vector<TAnswer>{{Translate("TMainWindow", "Resign"), TAnswerRole::Destructive},
                             {Translate("TMainWindow", "Cancel"), TAnswerRole::Reject}},
        KeepPlaying, KeepPlaying, [this](std::size_t answer) {
            ResignQuestion.reset();
            if (answer == ResignTheGame) play.Resign();
        });
}
