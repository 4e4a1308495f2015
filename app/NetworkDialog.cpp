// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/NetworkDialog.h"

#include "protocol/PortNumber.h"
#include "protocol/Timeouts.h"
#include "vcl/Clipboard.h"
#include "vcl/LocalAddresses.h"
#include "vcl/Translate.h"

#include <optional>
#include <stdexcept>

namespace {

// Lets the player host or join a network game and shows how that is going. A click checks the
// boxes, creates a TNetworkGame and hands it over through OnPlay; the dialog keeps no ownership,
// only a bare pointer to the game it was last told of. Follow is the one place that turns the
// game's state into enabled boxes, visible buttons and the status text, and so the other methods
// go through it after every change. An error waits in failure until the next click on Host, Join
// or Cancel clears it.
std::string Joined(const std::vector<std::string>& texts, const std::string& between) {
    std::string joined;
    // The separator goes in front of a text once something is there: "a" and "b" with ", " give
    // "a, b".
    for (const std::string& text : texts) joined += (joined.empty() ? "" : between) + text;
    return joined;
}

// Without the blanks around it, and an IPv6 address without its brackets.
std::string AddressTyped(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t");
    // Blank input has to leave here, since substr at npos would throw std::out_of_range.
    if (first == std::string::npos) return {};
    std::string address = text.substr(first, text.find_last_not_of(" \t") - first + 1);
    // Needs at least one character between the brackets, so "[a::b]" becomes "a::b" while "[]"
    // stays as typed.
    if (address.size() > 2 && address.front() == '[' && address.back() == ']')
        address = address.substr(1, address.size() - 2);
    return address;
}

// Where and how to join, a line each: the addresses, the port and the code.
std::string Particulars(const std::vector<std::string>& addresses, const std::string& between,
                        std::uint16_t port, const std::string& code) {
    return Substituted(Translate("TNetworkDialog", "Address: %1"), {Joined(addresses, between)}) +
           "\n" + Substituted(Translate("TNetworkDialog", "Port: %1"), {std::to_string(port)}) +
           "\n" + Substituted(Translate("TNetworkDialog", "Join code: %1"), {code});
}

} // namespace

std::string InvitationText(const std::vector<std::string>& addresses, std::uint16_t port,
                           const std::string& code, Player joinerPlays) {
    std::string text =
        Translate("TNetworkDialog", "Join my game of Glimmora: choose Players → Play over the "
                                    "network… and fill in Join a game.") +
        "\n" + Particulars(addresses, " " + Translate("TNetworkDialog", "or") + " ", port, code) +
        "\n" +
        (joinerPlays == Player::First
             ? Translate("TNetworkDialog", "You play first, I play second.")
             : Translate("TNetworkDialog", "You play second, I play first."));
    // Without an address there is nothing to put into the command, and front() on an empty list is
    // undefined. The quotes keep the code a single argument in a terminal.
    if (!addresses.empty())
        text += "\n" + Substituted(Translate("TNetworkDialog", "Or from a terminal: %1"),
                                   {"glimmora --join " + addresses.front() + ":" +
                                    std::to_string(port) + " --code \"" + code + "\""});
    return text;
}

// The controls are built with Dialog.Parent(), so Dialog must stay declared ahead of them: C++
// initialises members in the order of declaration, whatever the order here. Captions start empty
// and are filled in by ShowWords.
TNetworkDialog::TNetworkDialog(TForm& owner, Controller& play, GameView& view)
    : Dialog(owner), HostGroup(std::make_unique<TGroupBox>("HostGroup", Dialog.Parent(), "")),
      HostPortLabel(std::make_unique<TLabel>("HostPortLabel", Dialog.Parent())),
      HostPort(std::make_unique<TEdit>("HostPort", Dialog.Parent(),
                                       std::to_string(protocol::DefaultPort), 5, clWhite)),
      PlayFirst(std::make_unique<TRadioButton>("PlayFirst", Dialog.Parent(), "", true)),
      PlaySecond(std::make_unique<TRadioButton>("PlaySecond", Dialog.Parent(), "", false)),
      HostButton(std::make_unique<TButton>("HostButton", Dialog.Parent(), "")),
      Where(std::make_unique<TLabel>("Where", Dialog.Parent())),
      CopyButton(std::make_unique<TButton>("CopyButton", Dialog.Parent(), "")),
      CancelButton(std::make_unique<TButton>("CancelButton", Dialog.Parent(), "")),
      JoinGroup(std::make_unique<TGroupBox>("JoinGroup", Dialog.Parent(), "")),
      AddressLabel(std::make_unique<TLabel>("AddressLabel", Dialog.Parent())),
      Address(std::make_unique<TEdit>("Address", Dialog.Parent(), "", 0, clWhite)),
      JoinPortLabel(std::make_unique<TLabel>("JoinPortLabel", Dialog.Parent())),
      JoinPort(std::make_unique<TEdit>("JoinPort", Dialog.Parent(),
                                       std::to_string(protocol::DefaultPort), 5, clWhite)),
      CodeLabel(std::make_unique<TLabel>("CodeLabel", Dialog.Parent())),
      Code(std::make_unique<TEdit>("Code", Dialog.Parent(), "", 0, clWhite)),
      JoinButton(std::make_unique<TButton>("JoinButton", Dialog.Parent(), "")),
      Status(std::make_unique<TLabel>("Status", Dialog.Parent())), play(play), view(view) {
    Dialog.Add(*HostGroup);
    Dialog.AddField(*HostGroup, *HostPortLabel, *HostPort);
    Dialog.AddRow(*HostGroup, {PlayFirst.get(), PlaySecond.get()});
    Dialog.AddRow(*HostGroup, {HostButton.get()});
    Dialog.AddWords(*HostGroup, *Where);
    Dialog.AddRow(*HostGroup, {CopyButton.get(), CancelButton.get()});
    Dialog.SetDefault(*HostGroup, *HostButton);
    Dialog.Add(*JoinGroup);
    Dialog.AddField(*JoinGroup, *AddressLabel, *Address);
    Dialog.AddField(*JoinGroup, *JoinPortLabel, *JoinPort);
    Dialog.AddField(*JoinGroup, *CodeLabel, *Code);
    Dialog.AddRow(*JoinGroup, {JoinButton.get()});
    Dialog.SetDefault(*JoinGroup, *JoinButton);
    Dialog.Add(*Status);
    // The handlers capture this, so the object must not be moved or copied once built.
    HostButton->OnClick = [this](TObject*) { HostClick(); };
    CopyButton->OnClick = [this](TObject*) { CopyToClipboard(invitation); };
    CancelButton->OnClick = [this](TObject*) {
        // Cleared before the game is given up, so that the status line does not bring back an
        // older error.
        failure.clear();
        OnPlay(nullptr);
    };
    JoinButton->OnClick = [this](TObject*) { JoinClick(); };
}

// Runs at each Show rather than once in the constructor, so the words follow a language changed in
// between.
void TNetworkDialog::ShowWords() {
    Dialog.SetCaption(Translate("TNetworkDialog", "Play over the network"));
    Dialog.SetCloseCaption(Translate("TNetworkDialog", "C&lose"));
    HostGroup->SetCaption(Translate("TNetworkDialog", "Host a game"));
    HostPortLabel->SetCaption(Translate("TNetworkDialog", "&Port:"));
    HostPort->SetAccessibleName(Translate("TNetworkDialog", "Port to host on"));
    PlayFirst->SetCaption(Translate("TNetworkDialog", "I play &first"));
    PlaySecond->SetCaption(Translate("TNetworkDialog", "I play &second"));
    HostButton->SetCaption(Translate("TNetworkDialog", "&Host"));
    CopyButton->SetCaption(Translate("TNetworkDialog", "&Copy invitation"));
    CancelButton->SetCaption(Translate("TNetworkDialog", "Ca&ncel"));
    JoinGroup->SetCaption(Translate("TNetworkDialog", "Join a game"));
    AddressLabel->SetCaption(Translate("TNetworkDialog", "&Address:"));
    Address->SetAccessibleName(Translate("TNetworkDialog", "Host's address"));
    JoinPortLabel->SetCaption(Translate("TNetworkDialog", "Po&rt:"));
    JoinPort->SetAccessibleName(Translate("TNetworkDialog", "Host's port"));
    CodeLabel->SetCaption(Translate("TNetworkDialog", "Join co&de:"));
    Code->SetAccessibleName(Translate("TNetworkDialog", "Join code"));
    JoinButton->SetCaption(Translate("TNetworkDialog", "&Join"));
}

void TNetworkDialog::Show(const TNetworkGame* shown) {
    ShowWords();
    Follow(shown, {});
    Dialog.Show();
}

// The pointer is kept for later calls, so Follow must be called again, with null or the new game,
// before the old one is destroyed. An empty failed does not wipe an earlier message; it stays on
// show while no game is listening or joining.
void TNetworkDialog::Follow(const TNetworkGame* shown, const std::string& failed) {
    game = shown;
    if (!failed.empty()) failure = failed;
    const bool listening = game && game->Listening();
    const bool joining = game && game->Joining();
    const bool connected = game && game->Connected();
    const bool free = !listening && !joining && !connected;
    for (TControl* control : std::initializer_list<TControl*>{
             HostPort.get(), PlayFirst.get(), PlaySecond.get(), HostButton.get(), Address.get(),
             JoinPort.get(), Code.get(), JoinButton.get()})
        control->SetEnabled(free);
    Where->SetVisible(listening);
    CopyButton->SetVisible(listening);
    CancelButton->SetVisible(listening);
    // The copied text would otherwise outlive the game whose port and code it gives.
    if (!listening) invitation.clear();
    if (listening) {
        // Own() is the host's side, so its opponent is the side the joiner plays.
        ShowInvitation(LocalAddresses(), game->Port(), game->Code(), Opponent(game->Own()));
        Status->SetCaption(Translate("TNetworkDialog", "Waiting for the other player…"));
    } else if (joining) {
        Status->SetCaption(Translate("TNetworkDialog", "Connecting to the host…"));
    } else {
        Status->SetCaption(failure);
    }
    // Show calls Follow while the dialog is still hidden, so opening it during a connected game
    // does not close it; the boxes are then just disabled.
    if (connected && Dialog.Visible()) Dialog.Close();
}

void TNetworkDialog::ShowInvitation(const std::vector<std::string>& addresses, std::uint16_t port,
                                    const std::string& code, Player joinerPlays) {
    Where->SetCaption(Translate("TNetworkDialog", "Tell the other player:") + "\n" +
                      Particulars(addresses, ", ", port, code) + "\n" +
                      (joinerPlays == Player::First
                           ? Translate("TNetworkDialog", "They play first, you play second.")
                           : Translate("TNetworkDialog", "They play second, you play first.")));
    invitation = InvitationText(addresses, port, code, joinerPlays);
}

std::optional<std::uint16_t> TNetworkDialog::PortIn(const TEdit& box, bool zeroAllowed) {
    const std::optional<std::uint16_t> port = protocol::ReadPortNumber(box.Text());
    // Port 0 passes for hosting, where the system picks a free one, but is refused for joining.
    if (!port || (*port == 0 && !zeroAllowed)) {
        failure = Substituted(
            Translate("TNetworkDialog", "\"%1\" is no port: a port is a number from 1 to 65535."),
            {box.Text()});
        Follow(game, {});
        return std::nullopt;
    }
    return port;
}

void TNetworkDialog::HostClick() {
    failure.clear();
    const std::optional<std::uint16_t> port = PortIn(*HostPort, true);
    if (!port) return;
    try {
        OnPlay(TNetworkGame::Host(play, view, *port,
                                  PlayFirst->Checked() ? Player::First : Player::Second));
    } catch (const std::runtime_error& error) {
        // Shows the reason in the dialog and enables the boxes for another try if no game is
        // running, then passes the error on to the caller.
        Follow(game, error.what());
        throw;
    }
}

// The port is checked first, then the address, then the code, and one complaint is shown at a
// time. The test of failure further down works because it was cleared at the start and a good port
// leaves it empty. The address is trimmed; the code is passed on as typed.
void TNetworkDialog::JoinClick() {
    failure.clear();
    const std::string address = AddressTyped(Address->Text());
    const std::optional<std::uint16_t> port = PortIn(*JoinPort, false);
    if (!port) return;
    if (address.empty())
        failure = Translate("TNetworkDialog", "Type the host's address.");
    else if (Code->Text().find_first_not_of(" \t") == std::string::npos)
        failure = Translate("TNetworkDialog", "Type the join code the host gave you.");
    if (!failure.empty()) return Follow(game, {});
    try {
        OnPlay(TNetworkGame::Join(play, view, address, *port, Code->Text()));
    } catch (const std::runtime_error& error) {
        Follow(game, error.what());
        throw;
    }
}
