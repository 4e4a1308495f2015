// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Controller.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

Controller::Controller(GameView& view, std::uint64_t seed) : view(view), runSeed(seed) {}

void Controller::Show(const Changes& changes) {
    view.ShowChanges(changes);
    ShowScreen();
}

void Controller::ShowScreen() {
    view.ShowScreen(screen);
    shownScreen = screen;
}

void Controller::Start() {
    if (remote) {
        AskRemote(protocol::Proposal::NewGame);
        return;
    }
    const Changes changes =
        game.NewGame(view.NameBoxText(Player::First), view.NameBoxText(Player::Second));
    screen.Shown = ScreenId::Playing;
    screen.SidePanel = true;
    screen.NameBoxesShown = screen.NameBoxesEnabled = false;
    screen.LayersEnabled = true;
    Show(changes);
    view.PaintSidePanel();
    history.Begin(game.Cells(), game.Turn());
    countsAtEnd = true;
    browsing = suggesting = false;
    ending.reset();
    Forget();
    AfterCommand();
}

Changes Controller::PressCell(int cell) {
    if (InSettings(screen.Shown)) return {};
    Changes changes = game.Press(cell);
    EndIfOver(changes);
    return changes;
}

void Controller::EndIfOver(const Changes& changes) {
    if (changes.LayersOff) screen.LayersEnabled = false;
    if (changes.Result != NoResult) {
        screen.Shown = ScreenId::Finished;
        screen.SidePanel = false;
        CountTheEnd(changes.Result);
    }
}

Changes Controller::MoveTo(int cell) {
    Changes changes = PressCell(cell);
    if (changes.Claimed) history.Played(cell);
    return changes;
}

// A press changes the controls only when it ends the game, and then, also when a press on a
// full cube announces the draw again, the end of the game's changes are made again.
void Controller::ShowPress(const Changes& changes) {
    view.ShowChanges(changes);
    if (changes.Result != NoResult || screen != shownScreen) ShowScreen();
}

void Controller::Press(std::optional<int> cell) {
    // Over the network a press is a move only on this side's turn of a game that goes on.
    if (ComputerThinking() ||
        (remote && (RemotePlayerSeat() == ToMove() || remote->Waits() || !PersonCouldPress())))
        return;
    suggesting = false;
    // The press ends the browsing; where the computer is to move it only lets it play.
    if (std::exchange(browsing, false) && ComputerPlayer() == ToMove()) cell.reset();
    if (cell) {
        const Changes changes = MoveTo(*cell);
        if (remote && changes.Claimed) remote->Played(*cell);
        ShowPress(changes);
    }
    AfterCommand();
}

bool Controller::RemoteMoveArrives(int cell) {
    if (!remote || RemotePlayerSeat() != ToMove() || !PersonCouldPress() || cell < 0 ||
        cell >= CellCount || game.Cells()[cell] != 0)
        return false;
    ShowPress(MoveTo(cell));
    AfterCommand();
    return true;
}

void Controller::SeatRemote(RemotePlayer* other, std::optional<Player> player) {
    remote = player ? other : nullptr;
    seats = {Seat::Person, Seat::Person};
    if (remote) seats[IndexOf(*player)] = Seat::Remote;
    // The other player is back after a lost connection: the game goes on.
    if (remote && ending == RecordResult::ConnectionLost) {
        ending.reset();
        view.ShowChanges(game.AnnounceTurn(ToMove()));
    }
    Forget();
    AfterCommand();
}

void Controller::LeaveRemote() {
    if (!remote) return;
    std::exchange(remote, nullptr)->Left();
    seats = {Seat::Person, Seat::Person};
}

std::optional<Player> Controller::RemotePlayerSeat() const {
    for (Player player : Players)
        if (seats[IndexOf(player)] == Seat::Remote) return player;
    return std::nullopt;
}

void Controller::MoveArrives(Player player, int cell) {
    if (!ComputerIsDue() || ToMove() != player) return;
    if (cell < 0 || cell >= CellCount || game.Cells()[cell] != 0)
        throw std::logic_error("The computer chose cell " + std::to_string(cell) +
                               ", which is not free.");
    ShowPress(MoveTo(cell));
    AfterCommand();
    // Told once the move is made: the computer goes on without what troubled it.
    if (const std::string trouble = search->TakeTrouble(); !trouble.empty())
        throw std::runtime_error(trouble);
}

void Controller::OpenSettings() {
    game.TakeNames(view.NameBoxText(Player::First), view.NameBoxText(Player::Second));
    screen.Shown = screen.Shown == ScreenId::Title ? ScreenId::SettingsOverTitle
                                                   : ScreenId::SettingsOverFinished;
    screen.SidePanel = false;
    screen.NameBoxesShown = screen.NameBoxesEnabled = false;
    ShowScreen();
    view.PaintSettingsPanel();
    AfterCommand();
}

void Controller::LeaveSettings() {
    screen.Shown =
        screen.Shown == ScreenId::SettingsOverTitle ? ScreenId::Title : ScreenId::Finished;
    screen.SettingsLeft = true;
    screen.NameBoxesShown = screen.NameBoxesEnabled = true;
    ShowScreen();
    AfterCommand();
}

void Controller::StepColour(Player player, ColourStep step) {
    game.StepColour(player, step);
    view.DrawSettingsSwatch(player);
}

void Controller::SetHelp(bool on) {
    game.SetHelp(on);
}

void Controller::AskForHints() {
    view.ShowChanges(game.AskForHints());
}

void Controller::Load(const SavedGame& saved) {
    LeaveRemote();
    if (InSettings(screen.Shown)) LeaveSettings();
    ResumeGame(saved);
}

// As Start shows a new game, with the names in the boxes; a position that is over then ends
// the game at once, as its last move would have.
void Controller::ResumeGame(const SavedGame& position) {
    PlacePosition(position);
    // Only a game that is not over yet counts at its end.
    countsAtEnd = game.Undecided();
    Forget();
    AfterCommand();
}

void Controller::PlacePosition(const SavedGame& position) {
    // A position that is over already counts nothing at its end here.
    countsAtEnd = false;
    game.TakeNames(view.NameBoxText(Player::First), view.NameBoxText(Player::Second));
    const Changes changes = game.Open(position);
    screen.Shown = ScreenId::Playing;
    screen.SidePanel = true;
    screen.NameBoxesShown = screen.NameBoxesEnabled = false;
    screen.LayersEnabled = true;
    EndIfOver(changes);
    Show(changes);
    view.PaintSidePanel();
    history.Begin(game.Cells(), game.Turn());
    kept = Now();
    browsing = suggesting = false;
    ending.reset();
}

// Every cell is drawn afresh from the start's states, with no marks; the game goes on from
// there, also when it had ended: the side panel is back and Start and Options wait.
Changes Controller::ResumeAtStart() {
    Changes changes = game.Resume(history.StartCells(), history.StartTurn());
    screen.Shown = ScreenId::Playing;
    screen.LayersEnabled = true;
    screen.NameBoxesShown = screen.NameBoxesEnabled = false;
    if (!screen.SidePanel) {
        screen.SidePanel = true;
        view.PaintSidePanel();
    }
    return changes;
}

// A position of the history is reached again by replaying its moves through the press path
// on the game, and shown once.
void Controller::Undo() {
    const int target = history.UndoTarget(ComputerPlayer());
    if (!CanUndo()) return;
    if (remote) {
        AskRemote(protocol::Proposal::Undo);
        return;
    }
    BackTo(target);
    AfterCommand();
}

void Controller::BackTo(int count) {
    history.TakeBack(count);
    ending.reset();
    Forget();
    Changes changes = ResumeAtStart();
    for (int cell : history.Moves()) changes.Add(PressCell(cell));
    // Without a press the marks are made here, while the help is on.
    if (history.Moves().empty()) changes.Add(game.Hint());
    Show(changes);
}

void Controller::Redo() {
    if (!CanRedo()) return;
    ForwardBy(history.RedoCount(ComputerPlayer()));
    AfterCommand();
}

void Controller::ForwardBy(int count) {
    Changes changes;
    for (; count > 0; --count) changes.Add(MoveTo(history.NextRedo()));
    ShowPress(changes);
}

// What the searches kept of the game they followed is no more use: a new game, a loaded one,
// moves taken back, other seats.
void Controller::Forget() {
    if (search) search->Forget();
}

void Controller::Quit() {
    if (search) search->Cancel();
    if (reviews) reviews->Cancel();
}

void Controller::GameSaved() {
    kept = Now();
}

void Controller::HoldTheComputer() {
    if (search) search->Cancel();
}

void Controller::LetTheComputerThink() {
    AfterCommand();
}

void Controller::UseSearch(std::unique_ptr<MoveSearch> searches, std::optional<Player> computer,
                           int level) {
    search = std::move(searches);
    strength = level;
    seats = {Seat::Person, Seat::Person};
    if (computer) seats[IndexOf(*computer)] = Seat::Computer;
    NameThePlayers();
    AfterCommand();
}

bool Controller::SeatComputer(std::optional<Player> computer) {
    if (computer == ComputerPlayer()) return false;
    seats = {Seat::Person, Seat::Person};
    if (computer) seats[IndexOf(*computer)] = Seat::Computer;
    Forget();
    NameThePlayers();
    AfterCommand();
    return true;
}

std::vector<std::string> Controller::Levels() const {
    return search ? search->Levels() : std::vector<std::string>{};
}

std::optional<Player> Controller::ComputerPlayer() const {
    for (Player player : Players)
        if (seats[IndexOf(player)] == Seat::Computer) return player;
    return std::nullopt;
}

// The computer's box gets "Computer" unless a name was typed there, and a box the computer
// leaves gets its default name back if it still reads "Computer". In a game the names
// change with the boxes, and while it runs the status line and the side panel show them.
void Controller::NameThePlayers() {
    bool renamed = false;
    for (Player player : Players) {
        const bool computer = seats[IndexOf(player)] == Seat::Computer;
        const std::string text = view.NameBoxText(player);
        std::string name = text;
        if (computer && text == names.Default[IndexOf(player)]) name = names.Computer;
        if (!computer && text == names.Computer) name = names.Default[IndexOf(player)];
        if (name == text) continue;
        view.SetNameBoxText(player, name);
        if (!LayersShown(screen.Shown)) continue;
        game.TakeName(player, name);
        renamed = true;
    }
    if (!renamed || game.Finished()) return;
    view.ShowChanges(game.AnnounceTurn(ToMove()));
    if (screen.SidePanel) view.PaintSidePanel();
}

void Controller::UseNames(const DefaultNames& words) {
    for (Player player : Players) {
        const std::string text = view.NameBoxText(player);
        const std::size_t k = IndexOf(player);
        if (text == names.Default[k]) view.SetNameBoxText(player, words.Default[k]);
        if (text == names.Computer) view.SetNameBoxText(player, words.Computer);
    }
    names = words;
}

std::string Controller::TypedName(Player player) const {
    const std::string text = view.NameBoxText(player);
    return text == names.Default[IndexOf(player)] || text == names.Computer ? std::string() : text;
}

Player Controller::ToMove() const {
    return history.PlayerToMove();
}

bool Controller::PersonCouldPress() const {
    return OnGameScreen(screen.Shown) && screen.LayersEnabled && game.Undecided();
}

// Over the network Undo asks to go back to this side's last turn.
bool Controller::CanUndo() const {
    if (remote) return CanAskRemote() && history.UndoTarget(RemotePlayerSeat()) >= 0;
    return OnGameScreen(screen.Shown) && history.UndoTarget(ComputerPlayer()) >= 0;
}

bool Controller::CanRedo() const {
    return !remote && OnGameScreen(screen.Shown) && history.RedoCount(ComputerPlayer()) > 0;
}

bool Controller::NewGameAbandons() const {
    const CellStates& cells = game.Cells();
    return screen.Shown == ScreenId::Playing &&
           std::any_of(cells.begin(), cells.end(),
                       [](int state) { return OwnerOf(state).has_value(); });
}

bool Controller::QuitLoses() const {
    return NewGameAbandons() && Now() != kept;
}

void Controller::AfterCommand() {
    view.ShowCommands(CanUndo(), CanRedo());
    ThinkIfDue();
    ReviewIfDue();
}

bool Controller::ComputerIsDue() const {
    return search && ComputerPlayer() == ToMove() && PersonCouldPress() && !browsing;
}

void Controller::ThinkIfDue() {
    if (!ComputerIsDue()) {
        if (search) search->Cancel();
        return;
    }
    if (ComputerThinking() && thinkingFor == history.Version()) return;
    thinkingFor = history.Version();
    const Player player = ToMove();
    search->Start(game.Cells(), player, strength, runSeed + thinkingFor, ComputerPause,
                  [this, player](int cell) { MoveArrives(player, cell); });
}
