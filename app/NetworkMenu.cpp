// SPDX-License-Identifier: GPL-3.0-or-later
// The Game menu's commands of a game over the network: a draw offered to the other player,
// and resigning.
#include "app/MainWindow.h"

void TMainWindow::OfferDrawClick(TObject*) {
    play.OfferDraw();
}

void TMainWindow::ResignClick(TObject*) {
    play.Resign();
}
