// SPDX-License-Identifier: GPL-3.0-or-later
// Players → Play over the network…: host a game on a port, playing first or second, and tell
// the other player this machine's addresses, the port, the join code and which player they
// play; or join a host with its address, port and code. The dialog follows the window's game
// over the network and closes when the game begins.
#pragma once

#include "app/Controller.h"
#include "app/GameView.h"
#include "app/NetworkGame.h"
#include "cube/Player.h"
#include "vcl/Button.h"
#include "vcl/ControlDialog.h"
#include "vcl/Edit.h"
#include "vcl/GroupBox.h"
#include "vcl/Label.h"
#include "vcl/RadioButton.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class TForm;

// What a host tells the other player, for the clipboard: where to join, the code, and which
// player the joiner plays.
std::string InvitationText(const std::vector<std::string>& addresses, std::uint16_t port,
                           const std::string& code, Player joinerPlays);

class TNetworkDialog {
public:
    // Over the window whose controller and view the games it begins play in.
    TNetworkDialog(TForm& owner, Controller& play, GameView& view);

    // Opens the dialog over the window, in the language in use, showing what the window's game
    // over the network (if any) does.
    void Show(const TNetworkGame* game);
    bool Visible() const { return Dialog.Visible(); }
    void Close() { Dialog.Close(); }
    // Shows what the window's game over the network does now, with the words of a failure;
    // closes once the game with the other player has begun.
    void Follow(const TNetworkGame* game, const std::string& failure);
    // The window plays this game over the network from now on (none: it ends the one it has).
    std::function<void(std::unique_ptr<TNetworkGame> game)> OnPlay;
    // Shows where the other player can join, and puts it in the invitation Copy copies.
    void ShowInvitation(const std::vector<std::string>& addresses, std::uint16_t port,
                        const std::string& code, Player joinerPlays);
    // The text Copy puts on the clipboard; empty while not hosting.
    const std::string& Invitation() const { return invitation; }

    TControlDialog Dialog;
    // Hosting: the port, the host's player, Host; once listening, the invitation with Copy
    // and Cancel.
    const std::unique_ptr<TGroupBox> HostGroup;
    const std::unique_ptr<TLabel> HostPortLabel;
    const std::unique_ptr<TEdit> HostPort;
    const std::unique_ptr<TRadioButton> PlayFirst;
    const std::unique_ptr<TRadioButton> PlaySecond;
    const std::unique_ptr<TButton> HostButton;
    const std::unique_ptr<TLabel> Where;
    const std::unique_ptr<TButton> CopyButton;
    const std::unique_ptr<TButton> CancelButton;
    // Joining: the host's address, port and join code, and Join.
    const std::unique_ptr<TGroupBox> JoinGroup;
    const std::unique_ptr<TLabel> AddressLabel;
    const std::unique_ptr<TEdit> Address;
    const std::unique_ptr<TLabel> JoinPortLabel;
    const std::unique_ptr<TEdit> JoinPort;
    const std::unique_ptr<TLabel> CodeLabel;
    const std::unique_ptr<TEdit> Code;
    const std::unique_ptr<TButton> JoinButton;
    // What is going on: waiting, connecting, or why it failed.
    const std::unique_ptr<TLabel> Status;

private:
    void ShowWords();
    void HostClick();
    void JoinClick();
    // The port typed into a box, or none with the words of why in the status.
    std::optional<std::uint16_t> PortIn(const TEdit& box, bool zeroAllowed);

    Controller& play;
    GameView& view;
    // The window's game over the network, as last shown.
    const TNetworkGame* game = nullptr;
    std::string invitation;
    // The words of the status while nothing goes on: the last failure.
    std::string failure;
};
