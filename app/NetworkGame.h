// SPDX-License-Identifier: GPL-3.0-or-later
// A game with the other player over the network: the host's listening or the joiner's
// connection, the conversation of docs/network.md, and the other player as a seat of the
// controller, whose moves go through the one press path. Every message is checked against
// the protocol and the game first; any fault ends the connection, and the board stays as
// it was.
#pragma once

#include "app/Controller.h"
#include "app/GameView.h"
#include "app/RemotePlayer.h"
#include "protocol/Frames.h"
#include "protocol/Referee.h"
#include "protocol/Timeouts.h"
#include "vcl/NetworkLink.h"
#include "vcl/OpenQuestion.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class TNetworkGame : public RemotePlayer {
public:
    // Listens on the port (0: one the system chooses) with a new join code; the host plays
    // `hostPlays`, and the game starts when a joiner with the code has greeted it. Throws
    // std::runtime_error, in the player's words, when it cannot listen or the system cannot
    // make the encrypted connection.
    static std::unique_ptr<TNetworkGame> Host(Controller& play, GameView& view, std::uint16_t port,
                                              Player hostPlays);
    // Connects to a host with its join code (as typed); throws std::runtime_error, in the
    // player's words, when the code is no code or the system cannot make the encrypted
    // connection.
    static std::unique_ptr<TNetworkGame> Join(Controller& play, GameView& view,
                                              const std::string& host, std::uint16_t port,
                                              const std::string& code);
    // Says goodbye to the other side, which the controller no longer seats.
    ~TNetworkGame() override;
    TNetworkGame(const TNetworkGame&) = delete;
    TNetworkGame& operator=(const TNetworkGame&) = delete;

    // The port a host listens on, and its join code in groups of four.
    std::uint16_t Port() const;
    std::string Code() const;
    // A joiner is connected and the game is on.
    bool Connected() const { return link && situation.Stage == protocol::Stage::Playing; }
    // A host that waits for its player, at first or after a lost connection, also while a
    // joiner greets it.
    bool Listening() const { return host && host->Listening() && !Connected(); }
    // A joiner on its way to the host, before the game begins.
    bool Joining() const { return !situation.Host && link && !Connected(); }
    // The player this side plays (a joiner's once the game has begun).
    Player Own() const { return own; }

    // Runs when the game with the other player begins or its connection or listening ends,
    // with the player's words of why it failed, if it did.
    std::function<void(const std::string& failure)> OnChange;

    void Played(int cell) override;
    void Left() override;
    // The requests and the resignation (app/NetworkRequests.cpp).
    void Ask(protocol::Proposal what) override;
    void Resigned() override;
    bool Waits() const override;

private:
    TNetworkGame(Controller& play, GameView& view, std::string code, bool host);

    // The handlers of a link.
    TLinkHandlers Handlers();
    void Joined(std::unique_ptr<TNetworkLink> joiner);
    void Greet();
    void Send(const protocol::Message& message);
    void Received(const std::string& bytes);
    void Handle(const protocol::Message& message);
    void Greeted(const protocol::Hello& hello);
    void Begin(const protocol::Start& start);
    // The other player takes its seat, and the game is on.
    void Seat();
    // The situation the next message is judged in, from the controller's game.
    protocol::Situation Now() const;
    // Ends the connection, telling the other side why unless it said goodbye itself, and
    // throws the player's words of it into the error box; a next joiner begins a new game.
    [[noreturn]] void End(std::optional<protocol::Reason> tell, const std::string& words);
    // In the game, the other side has the heartbeat's time for its next message.
    void Listen();
    // Tells OnChange, and throws the words into the error box.
    [[noreturn]] void Fail(const std::string& words);
    // Ends the connection for a message that broke the protocol or the rules.
    [[noreturn]] void Refuse(protocol::Fault fault);
    // The connection is gone: the other player no longer has a seat; a joiner with the code
    // may take it again and go on with the game.
    void Drop();
    // Each side keeps its own name and colour; the joiner's colour steps on when the host has it.
    void SeatThePlayers(const protocol::Hello& other);
    // The other side's request, asked of the player here in a question that leaves the window
    // and the connection working; declined at once when it cannot be granted.
    void Requested(protocol::Proposal what);
    // The player here answered it; nothing is sent once the request is no longer open.
    void Reply(protocol::Proposal what, bool accepted);
    // The other side's answer to this side's request.
    void Answered(const protocol::Answer& answer);
    // What both sides agreed, made on this board.
    void Agreed(protocol::Proposal what, Player requester);
    // The other side resigned.
    void OtherResigned();
    // The other side's request of a draw or undo is declined once the game has ended.
    void DeclineWhatNoLongerFits();
    // No request is open any more, and none is asked.
    void ForgetRequests();
    // The window's commands follow the requests.
    void ShowCommands();

    Controller& play;
    GameView& view;
    std::string code;
    protocol::Timeouts timeouts;
    std::unique_ptr<TNetworkHost> host;
    std::unique_ptr<TNetworkLink> link;
    protocol::FrameReader reader;
    protocol::Situation situation;
    // The player each side plays, once known.
    Player own = Player::First;
    // This side's own name and colour, as it had them before the game.
    std::string ownName;
    int ownColour = 0;
    std::optional<protocol::Hello> otherHello;
    // A game with the other player is on the board: a joiner with the code goes on with it,
    // unless the history has changed since the connection was lost.
    bool resumable = false;
    unsigned lostAt = 0;
    // The question of the other side's open request.
    std::unique_ptr<TOpenQuestion> question;
};
