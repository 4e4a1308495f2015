// SPDX-License-Identifier: GPL-3.0-or-later
// The window's game over the network.
#include "app/MainWindow.h"

void TMainWindow::PlayOverNetwork(std::unique_ptr<TNetworkGame> game) {
    play.SeatRemote(nullptr, std::nullopt);
    network = std::move(game);
}
