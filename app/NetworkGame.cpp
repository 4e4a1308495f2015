// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/NetworkGame.h"

#include "protocol/JoinCode.h"
#include "protocol/MessageCodec.h"
#include "vcl/Translate.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace {

// What was wrong with what arrived, for the player.
std::string FaultWords(protocol::Fault fault) {
    using protocol::Fault;
    // The words are noun phrases because Refuse sets them into the sentence "The other side sent
    // %1". There is no default case: a value without a case of its own leaves the switch and gets
    // the general words after it.
    switch (fault) {
    case Fault::EmptyFrame:
        return Translate("TNetworkGame", "an empty message");
    case Fault::FrameTooLong:
        return Translate("TNetworkGame", "a message over the limit of 1 KiB");
    case Fault::UnknownKind:
        return Translate("TNetworkGame", "a message of an unknown kind");
    case Fault::WrongLength:
        return Translate("TNetworkGame", "a message of the wrong length");
    case Fault::NotThisProgram:
        return Translate("TNetworkGame", "a greeting from another program");
    case Fault::OtherVersion:
        return Translate("TNetworkGame", "a greeting in another version of the protocol");
    case Fault::BadName:
        return Translate("TNetworkGame", "a name that is not a name");
    case Fault::BadColour:
        return Translate("TNetworkGame", "a colour that does not exist");
    case Fault::BadPlayer:
        return Translate("TNetworkGame", "a player that does not exist");
    case Fault::BadCell:
        return Translate("TNetworkGame", "a cell that does not exist");
    case Fault::BadProposal:
        return Translate("TNetworkGame", "a request of an unknown kind");
    case Fault::BadFlag:
        return Translate("TNetworkGame", "an answer that is neither yes nor no");
    case Fault::BadReason:
        return Translate("TNetworkGame", "a goodbye for an unknown reason");
    case Fault::OutOfOrder:
        return Translate("TNetworkGame", "a message out of order");
    case Fault::NotItsTurn:
        return Translate("TNetworkGame", "a move out of turn");
    case Fault::CellTaken:
        return Translate("TNetworkGame", "a move on a taken cell");
    case Fault::GameOver:
        return Translate("TNetworkGame", "a move or resignation after the game ended");
    case Fault::ImpossibleStart:
        return Translate("TNetworkGame", "a start position that no game reaches");
    case Fault::NothingAsked:
        return Translate("TNetworkGame", "an answer to no question");
    case Fault::AlreadyAsked:
        return Translate("TNetworkGame", "a second request before the first was answered");
    case Fault::NothingToUndo:
        return Translate("TNetworkGame", "a request to undo with no move to undo");
    }
    return Translate("TNetworkGame", "a message that is not allowed");
}

// Unlike the words for a fault, these are whole sentences: Handle passes them to End just as they
// are.
std::string GoodbyeWords(protocol::Reason reason) {
    switch (reason) {
    case protocol::Reason::Leaving:
        return Translate("TNetworkGame", "The other player left the game.");
    case protocol::Reason::GameFull:
        return Translate("TNetworkGame",
                         "The host is already playing with someone else: the game is full.");
    case protocol::Reason::WrongVersion:
        return Translate("TNetworkGame",
                         "The other player's Glimmora speaks another version of the network "
                         "protocol: both players need the same version.");
    case protocol::Reason::BadMessage:
        return Translate("TNetworkGame",
                         "The other player's Glimmora ended the connection: this side sent a "
                         "message it does not allow.");
    }
    return Translate("TNetworkGame", "The other player ended the connection.");
}

// The player's colours made these, by steps that never put both on one colour.
void ShowColours(Controller& play, int first, int second) {
    // Reads the colour afresh on each call, since every StepColour may have changed it.
    const auto colour = [&](Player player) { return play.CurrentGame().Colour(player); };
    // The second player makes way first. While it holds the colour meant for the first player, the
    // steps below could not bring the first player onto it.
    if (colour(Player::Second) == first) play.StepColour(Player::Second, ColourStep::Up);
    // The bound of ten steps ends the loop even if the colour is never reached.
    for (int step = 0; step < 10 && colour(Player::First) != first; ++step)
        play.StepColour(Player::First, ColourStep::Up);
    // The first player now stands on its own colour, so this can succeed only when the two colours
    // differ. SeatThePlayers sees to that before it calls.
    for (int step = 0; step < 10 && colour(Player::Second) != second; ++step)
        play.StepColour(Player::Second, ColourStep::Up);
}

// An empty text means no trouble. Host and Join call this before they create anything, so a
// failure leaves nothing to undo.
void CheckTheSystem() {
    if (const std::string trouble = NetworkTrouble(); !trouble.empty())
        throw std::runtime_error(trouble);
}

} // namespace

// The name and colour are taken from the first player's box and cube colour, whichever player this
// side will play. They are copied now because SeatThePlayers later writes over what the window
// shows.
TNetworkGame::TNetworkGame(Controller& play, GameView& view, std::string code, bool hosting)
    : play(play), view(view), code(std::move(code)), timeouts(protocol::TimeoutsFromEnvironment()),
      ownName(view.NameBoxText(Player::First)),
      ownColour(play.CurrentGame().Colour(Player::First)) {
    situation.Host = hosting;
}

std::unique_ptr<TNetworkGame> TNetworkGame::Host(Controller& play, GameView& view,
                                                 std::uint16_t port, Player hostPlays) {
    CheckTheSystem();
    // The constructor is private, so std::make_unique cannot reach it.
    std::unique_ptr<TNetworkGame> game(new TNetworkGame(play, view, protocol::NewJoinCode(), true));
    game->own = hostPlays;
    // The handlers outlive the local unique_ptr, so they hold the plain pointer. It stays valid
    // when ownership moves to the caller, because the object itself does not move.
    TNetworkGame* self = game.get();
    game->host = std::make_unique<TNetworkHost>(
        port, protocol::KeyMaterial(game->code), game->timeouts.Handshake,
        protocol::WrongCodesAllowed,
        TNetworkHost::Handlers{
            [self](std::unique_ptr<TNetworkLink> joiner) { self->Joined(std::move(joiner)); },
            [self](const std::string& why) { self->Fail(why); }});
    return game;
}

std::unique_ptr<TNetworkGame> TNetworkGame::Join(Controller& play, GameView& view,
                                                 const std::string& host, std::uint16_t port,
                                                 const std::string& typed) {
    CheckTheSystem();
    // The typed code is read before any connection is tried, and only the code as read goes into
    // the key material.
    const std::optional<std::string> code = protocol::ReadJoinCode(typed);
    if (!code)
        throw std::runtime_error(Substituted(
            Translate("TNetworkGame", "\"%1\" is no join code: a join code has 16 letters and "
                                      "digits, like ABCD EFGH IJKL MNOP."),
            {typed}));
    std::unique_ptr<TNetworkGame> game(new TNetworkGame(play, view, *code, false));
    TLinkHandlers handlers = game->Handlers();
    TNetworkGame* self = game.get();
    // Only a joiner sets Connected, to greet once the link is up. A host greets from Joined, where
    // the link already exists.
    handlers.Connected = [self] { self->Greet(); };
    // Greet works on link, which is set only when JoinGame has returned.
    game->link = JoinGame(host, port, protocol::KeyMaterial(*code), game->timeouts.Connect,
                          game->timeouts.Handshake, std::move(handlers));
    return game;
}

// After Left or Drop the link is already gone, so no second goodbye is sent. The goodbye has to go
// out before the link closes.
TNetworkGame::~TNetworkGame() {
    if (!link) return;
    Send(protocol::Goodbye{protocol::Reason::Leaving});
    link->Close();
}

std::uint16_t TNetworkGame::Port() const {
    // A joiner has no listener and answers 0.
    return host ? host->Port() : 0;
}

std::string TNetworkGame::Code() const {
    return protocol::GroupedJoinCode(code);
}

TLinkHandlers TNetworkGame::Handlers() {
    return {{},
            [this](const std::string& bytes) { Received(bytes); },
            [this](const std::string& why) {
                // Asked before Drop, which resets the link that Joining depends on; afterwards the
                // answer would be false.
                const bool joining = Joining();
                Drop();
                // Fail throws, so a failed join never goes on to the words about a lost
                // connection.
                if (joining)
                    Fail(Substituted(
                        Translate("TNetworkGame", "Glimmora could not join the game: %1"), {why}));
                // Unlike End, this path leaves resumable as it was, so a host can go on with the
                // game when a joiner returns.
                Fail(Substituted(Translate("TNetworkGame",
                                           "The connection to the other player was lost: "
                                           "%1 The game stays on the board."),
                                 {why}));
            }};
}

// One game at a time: a second joiner is told that the game is full.
void TNetworkGame::Joined(std::unique_ptr<TNetworkLink> joiner) {
    // A link that is still greeting counts as taken too. The refusal is written to the newcomer
    // directly because Send would reach the player already connected.
    if (link) {
        joiner->Send(
            protocol::Framed(protocol::Encode(protocol::Goodbye{protocol::Reason::GameFull})));
        joiner->Close();
        return;
    }
    link = std::move(joiner);
    // The handlers are in place before the greeting goes out, so the reply finds them.
    link->SetHandlers(Handlers());
    Greet();
}

void TNetworkGame::Greet() {
    situation.Stage = protocol::Stage::Greeting;
    // A fresh reader drops any half-received frame of an earlier connection, which would garble
    // the first message of this one.
    reader = {};
    link->Deadline(timeouts.Handshake,
                   Translate("TNetworkGame", "The other side did not greet in time."));
    // Sending at a third of the allowed silence leaves room for a late heartbeat: with a limit of
    // 30 seconds, one would go out every 10.
    link->KeepAlive(timeouts.Heartbeat / 3,
                    protocol::Framed(protocol::Encode(protocol::Heartbeat{})));
    // Sends the name and colour kept at construction, not those now in the window, which an
    // earlier game may have changed.
    Send(protocol::Hello{protocol::ProgramName, protocol::Version, ownName, ownColour});
}

void TNetworkGame::Send(const protocol::Message& message) {
    // Without a link the message is dropped silently, so callers need not check first.
    if (link) link->Send(protocol::Framed(protocol::Encode(message)));
}

void TNetworkGame::Played(int cell) {
    Send(protocol::Move{cell});
}

void TNetworkGame::Left() {
    // Leaving on purpose gives up the game: the next joiner gets a new one. The listener is not
    // touched here.
    resumable = false;
    ForgetRequests();
    Send(protocol::Goodbye{protocol::Reason::Leaving});
    if (link) link->Close();
    link.reset();
    situation.Stage = protocol::Stage::Greeting;
    // Empty words mean that the connection ended without a failure.
    if (OnChange) OnChange({});
}

void TNetworkGame::Received(const std::string& bytes) {
    // Bytes need not arrive in whole messages. With one and a half frames in hand, the loop
    // handles the first and the half waits in the reader for the next call.
    reader.Add(bytes);
    // The link is tested on each round because handling a message may take it away.
    while (link) {
        const std::optional<std::string> payload = reader.Next();
        if (!payload) break;
        const protocol::Decoded decoded = protocol::Decode(*payload);
        if (!decoded.Message) {
            // Another version gets its own reason, so that the other side can also tell its player
            // about versions instead of a bad message.
            if (decoded.Fault == protocol::Fault::OtherVersion)
                End(protocol::Reason::WrongVersion,
                    Substituted(
                        Translate(
                            "TNetworkGame",
                            "The other player's Glimmora speaks another version of the network "
                            "protocol (this one speaks version %1): both players need the same "
                            "version."),
                        {std::to_string(protocol::Version)}));
            // End and Refuse both throw, so past this block the message is known to be there.
            Refuse(decoded.Fault);
        }
        // Now is asked again for each message, since an earlier one in the same bytes may have
        // changed the board.
        if (const std::optional<protocol::Fault> fault = protocol::Check(Now(), *decoded.Message))
            Refuse(*fault);
        Handle(*decoded.Message);
        // Any accepted message, a heartbeat included, renews the time limit. Before the game is
        // on, the handshake's limit from Greet stays in force.
        if (link && situation.Stage == protocol::Stage::Playing) Listen();
    }
    // Checked last, so whole messages that came before the broken frame still count.
    if (const std::optional<protocol::Fault> fault = reader.Fault()) Refuse(*fault);
}

void TNetworkGame::Handle(const protocol::Message& message) {
    // A message holds one kind, so at most one of these tests matches; a heartbeat matches none
    // and needs no action here. A goodbye is not answered with another, hence no reason to tell.
    if (const auto* goodbye = std::get_if<protocol::Goodbye>(&message))
        End(std::nullopt, GoodbyeWords(goodbye->Why));
    if (const auto* hello = std::get_if<protocol::Hello>(&message)) Greeted(*hello);
    if (const auto* start = std::get_if<protocol::Start>(&message)) Begin(*start);
    if (const auto* move = std::get_if<protocol::Move>(&message)) {
        if (!play.RemoteMoveArrives(move->Cell)) Refuse(protocol::Fault::NotItsTurn);
        // The move may have ended the game while a request was still open.
        DeclineWhatNoLongerFits();
    }
    if (const auto* request = std::get_if<protocol::Request>(&message)) Requested(request->What);
    if (const auto* answer = std::get_if<protocol::Answer>(&message)) Answered(*answer);
    if (std::holds_alternative<protocol::Resign>(message)) OtherResigned();
}

void TNetworkGame::Greeted(const protocol::Hello& hello) {
    // Kept because a joiner needs the host's name and colour only later, when Start arrives and
    // Begin seats the players.
    otherHello = hello;
    // The host decides how the game starts; the joiner only waits for its Start message.
    if (!situation.Host) {
        situation.Stage = protocol::Stage::Setting;
        return;
    }
    protocol::Start start;
    start.HostPlays = own;
    // Drop noted the history's version when the connection went. If it was 12 and is still 12, the
    // game goes on; if it is now 13, the board has changed and a new game begins.
    if (!resumable || play.History().Version() != lostAt) {
        Send(start);
        Begin(start);
        return;
    }
    // A joiner back after a lost connection: the game goes on from where it was.
    start.Cells = play.History().StartCells();
    start.FirstToMove = play.History().PlayerToMove(0);
    start.Moves = play.History().Moves();
    // The host's board already holds this game, so it only seats the player again, while the
    // joiner rebuilds the game in Begin from the moves sent.
    Send(start);
    Seat();
}

// A game that begins at the empty cube, with the moves since made through the press path.
void TNetworkGame::Begin(const protocol::Start& start) {
    // play.Start takes no position, so a start from filled cells or with the second player to move
    // cannot be shown and ends the connection.
    if (std::any_of(start.Cells.begin(), start.Cells.end(), [](int state) { return state != 0; }) ||
        start.FirstToMove != Player::First)
        End(protocol::Reason::BadMessage,
            Translate("TNetworkGame",
                      "The host offers a game from a position this Glimmora cannot begin at."));
    // A joiner learns here which player it is. SeatThePlayers and Seat both rely on it, so it
    // comes first.
    if (!situation.Host) own = Opponent(start.HostPlays);
    SeatThePlayers(*otherHello);
    play.Start();
    // The moves are replayed before Seat hands this object to the controller, so they are not sent
    // back to the other side as new ones.
    for (int cell : start.Moves) play.Press(cell);
    Seat();
}

void TNetworkGame::Seat() {
    play.SeatRemote(this, Opponent(own));
    // Set before OnChange runs, because the window then asks Connected, which looks at the stage.
    situation.Stage = protocol::Stage::Playing;
    resumable = true;
    Listen();
    if (OnChange) OnChange({});
}

void TNetworkGame::SeatThePlayers(const protocol::Hello& other) {
    const Player peer = Opponent(own);
    view.SetNameBoxText(own, ownName);
    view.SetNameBoxText(peer, other.Name);
    const int hostColour = situation.Host ? ownColour : other.Colour;
    int joinerColour = situation.Host ? other.Colour : ownColour;
    // Both sides work this out from the host's colour and so reach the same pair. If both have
    // colour 4, the joiner gets 5; from the last colour it wraps round to 0.
    if (joinerColour == hostColour) joinerColour = (joinerColour + 1) % protocol::ColourCount;
    const int ownShown = situation.Host ? hostColour : joinerColour;
    const int peerShown = situation.Host ? joinerColour : hostColour;
    // ShowColours takes the colours by player, not by side, so they swap when this side plays
    // second.
    ShowColours(play, own == Player::First ? ownShown : peerShown,
                own == Player::First ? peerShown : ownShown);
}

protocol::Situation TNetworkGame::Now() const {
    // Works on a copy: the stored situation keeps the stage and the role, while all that depends
    // on the board is read fresh from the controller.
    protocol::Situation now = situation;
    now.Peer = Opponent(own);
    now.Cells = play.CurrentGame().Cells();
    now.ToMove = play.History().PlayerToMove();
    now.Running = play.PersonCouldPress();
    const std::size_t moves = play.History().Moves().size();
    // The side that began has moved after one move, the other only after two. With one move made
    // and the peer second, this is false; after the second move it is true.
    now.PeerHasMoved = moves >= (play.History().PlayerToMove(0) == now.Peer ? 1u : 2u);
    return now;
}

void TNetworkGame::End(std::optional<protocol::Reason> tell, const std::string& words) {
    // The goodbye needs the link, so it goes out before the link is closed and dropped.
    if (tell) Send(protocol::Goodbye{*tell});
    if (link) link->Close();
    Drop();
    // Ended on purpose or for a fault: a next joiner begins a new game.
    resumable = false;
    Fail(words);
}

void TNetworkGame::Fail(const std::string& words) {
    // Runs before the throw, which leaves the function. Callers must have finished their changes
    // by now, since the window reads the state from here.
    if (OnChange) OnChange(words);
    throw std::runtime_error(words);
}

void TNetworkGame::Listen() {
    // Each call starts the allowed silence anew.
    link->Deadline(
        timeouts.Heartbeat,
        Translate("TNetworkGame", "The other player has not been heard from for too long."));
}

void TNetworkGame::Refuse(protocol::Fault fault) {
    // The other side learns only that a message was bad; the exact fault is told to the player
    // here.
    End(protocol::Reason::BadMessage,
        Substituted(
            Translate(
                "TNetworkGame",
                "The other side sent %1; the connection is ended and the board is unchanged."),
            {FaultWords(fault)}));
}

void TNetworkGame::Drop() {
    // Leaves resumable alone, so that a lost connection can be taken up again; End clears it
    // afterwards. OnChange is not run here, but by the Fail that follows in the callers.
    link.reset();
    ForgetRequests();
    lostAt = play.History().Version();
    situation.Stage = protocol::Stage::Greeting;
    play.RemoteLost();
}
