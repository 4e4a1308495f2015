// SPDX-License-Identifier: GPL-3.0-or-later
// The window's game over the network: Players → Play over the network… and Stop playing over
// the network.
#include "app/MainWindow.h"

void TMainWindow::PlayOverNetwork(std::unique_ptr<TNetworkGame> game) {
    if (play.RemotePlayerSeat()) play.SeatRemote(nullptr, std::nullopt);
    network = std::move(game);
    if (network) network->OnChange = [this](const std::string& failure) { ShowNetwork(failure); };
    ShowNetwork({});
}

void TMainWindow::ShowNetwork(const std::string& failure) {
    const bool connected = network && network->Connected();
    PlayersNetwork->SetEnabled(!connected);
    PlayersStopNetwork->SetEnabled(network &&
                                   (connected || network->Listening() || network->Joining()));
    // The other player's seat replaces the computer's while the game goes on.
    ShowSeats();
    if (NetworkDialog) NetworkDialog->Follow(network.get(), failure);
}

void TMainWindow::NetworkClick(TObject*) {
    if (!NetworkDialog) {
        NetworkDialog = std::make_unique<TNetworkDialog>(*this, play, *this);
        NetworkDialog->OnPlay = [this](std::unique_ptr<TNetworkGame> game) {
            PlayOverNetwork(std::move(game));
        };
    }
    NetworkDialog->Show(network.get());
}

void TMainWindow::StopNetworkClick(TObject*) {
    PlayOverNetwork(nullptr);
}
