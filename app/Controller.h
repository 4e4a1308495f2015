// SPDX-License-Identifier: GPL-3.0-or-later
// The controller of the window: it owns the game, the screen, the history of the game's
// moves, the seats at the board and the computer's strength, takes the window's commands
// and tells the view what to show. Plain C++: the window is a GameView to it, and the
// computer's searches come through the MoveSearch it is given.
#pragma once

#include "app/GameView.h"
#include "app/MoveSearch.h"
#include "app/RemotePlayer.h"
#include "app/ReviewSearch.h"
#include "app/Screen.h"
#include "cube/Translatable.h"
#include "game/Game.h"
#include "game/MoveHistory.h"
#include "storage/GameRecord.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

// The names a name box holds until a player types another, and the computer's, as written
// here and as the view translates them.
inline constexpr std::array<const char*, 2> DefaultNameTexts{
    TRANSLATABLE("TMainWindow", "Player 1"), TRANSLATABLE("TMainWindow", "Player 2")};
inline constexpr const char* ComputerNameText = TRANSLATABLE("TMainWindow", "Computer");

struct DefaultNames {
    std::array<std::string, 2> Default;
    std::string Computer;
};

// Who plays a player's pieces.
enum class Seat : std::uint8_t { Person, Computer, Remote };

class Controller {
public:
    // The controller of a view; `seed` makes the weaker levels' choices differ from run to run.
    explicit Controller(GameView& view, std::uint64_t seed = std::random_device{}());

    const Game& CurrentGame() const { return game; }
    const ScreenState& CurrentScreen() const { return screen; }
    const MoveHistory& History() const { return history; }

    // Start: a new game with the names in the boxes; over the network a request to the other
    // player, and the new game begins once it agrees (NewGameAgreed).
    void Start();
    // A person's press on a layer, on a cell (16 x layer + position), or on none when the
    // mouse, captured by a press, reports one outside the picture. Nothing while the computer
    // thinks, for then it is not the person's turn.
    void Press(std::optional<int> cell);
    // A move of the player of a seat that is not the person at the window arrives: it is
    // made, through the press path, when it is that player's turn on the game screen.
    void MoveArrives(Player player, int cell);
    void OpenSettings();
    void LeaveSettings();
    void StepColour(Player player, ColourStep step);
    void SetHelp(bool on);
    void AskForHints();
    // A saved game read by Load, ready to play (ResumeGame); over the settings, they are left
    // first as Exit leaves them; a game over the network is left.
    void Load(const SavedGame& saved);
    // A position put on the board to be played on, from the title screen, a game or a finished
    // one: the game screen as Start shows it, the names taken from the boxes and the side panel
    // painted whole, with the position's cells, colours and turn; a position that is over shows
    // its end as a game's last move does. The history begins there, and the computer moves if
    // it is its turn.
    void ResumeGame(const SavedGame& position);
    // The game as its record, dated: names, seats (the computer with its strength), colours,
    // where the history began, its moves and the result the rules give them, or else how the
    // game over the network ended (a resignation, an agreed draw, the connection lost).
    GameRecord Record(const RecordDate& date) const;
    // A record's game, in place of the one shown: its colours, names and seats, its start and
    // its moves played through the press path, which Undo and Redo then walk. The computer
    // takes one side at most (player 2's when the record has it on both), at the record's
    // strength where its searches have that level. A game over the network is left.
    void Open(const GameRecord& record);
    void Undo();
    void Redo();
    // The window closes: no search goes on.
    void Quit();
    // The game on the board has been saved: its position is the one last saved.
    void GameSaved();
    // While the player is asked whether to abandon or to save the game, the computer does not
    // think; when the player cancels, it thinks again if it is its turn.
    void HoldTheComputer();
    void LetTheComputerThink();

    // The computer's searches, the player it plays (if any) and its level: the computer can be
    // chosen from now on. Without them the game is for two people.
    void UseSearch(std::unique_ptr<MoveSearch> search, std::optional<Player> computer, int level);
    // The computer plays this player, or nobody. False when that was the choice already.
    bool SeatComputer(std::optional<Player> computer);
    // The default names in another language: a box that shows one of the old ones takes
    // its new one. A game keeps its names as they were shown.
    void UseNames(const DefaultNames& words);
    void SetStrength(int level) { strength = level; }
    // The levels of the computer's strength, weakest first; none without searches.
    std::vector<std::string> Levels() const;
    std::optional<Player> ComputerPlayer() const;
    // The other player over the network plays this player, or, with none, nobody any more:
    // the person here is told each move, moves on the other's turn arrive through
    // RemoteMoveArrives, and Undo and Redo wait.
    void SeatRemote(RemotePlayer* remote, std::optional<Player> player);
    std::optional<Player> RemotePlayerSeat() const;
    // The remote player's move, made through the press path; false, with nothing changed,
    // when it is not that player's turn or the cell is not free.
    bool RemoteMoveArrives(int cell);

    // The game over the network (app/ControllerNetwork.cpp). Start, Undo and OfferDraw are
    // requests to the other player there, and Resign tells it: each while CanAskRemote.
    void OfferDraw();
    void Resign();
    // A game over the network goes on, and no request waits for its answer.
    bool CanAskRemote() const;
    // What both sides agreed, made on this board: a new game with the seats as they are, the
    // end of the game in a draw, or the moves taken back to the requester's last turn.
    void NewGameAgreed();
    void DrawAgreed();
    void UndoAgreed(Player requester);
    // The player gave up: the game ends, won by the other.
    void Resigns(Player player);
    // The other player declined this side's request.
    void Declined();
    // The connection to the other player is gone: it loses its seat, and a game that went on
    // says so in the status line and in its record.
    void RemoteLost();
    int Strength() const { return strength; }

    // The analysis of the game (app/Reviewing.cpp): it runs while the analysis is shown or a
    // move is suggested, and starts again at every change of the game.
    void UseReviews(std::unique_ptr<ReviewSearch> reviews);
    bool CanReview() const { return reviews != nullptr; }
    // The whole game is analysed while the analysis is shown.
    void ShowAnalysis(bool on);
    bool AnalysisShown() const { return analysisShown; }
    // The engine's move for the player to move is suggested until the next press.
    void Suggest();
    // The cell marked as the engine's move, once the analysis has found it: while a move is
    // suggested, and while the analysis is shown.
    std::optional<int> Suggestion() const;
    // The last review that arrived, and whether it is of the position shown now.
    const std::optional<Review>& LastReview() const { return review; }
    bool ReviewIsCurrent() const { return review && reviewedVersion == history.Version(); }
    // The moves the last review judged, in order.
    const std::vector<int>& ReviewedLine() const { return reviewedLine; }
    bool Reviewing() const { return reviews && reviews->Busy(); }
    // Shows the position after `count` moves of the history's line, taking moves back or
    // replaying them as Undo and Redo do; the computer then waits until a press or Resume.
    // Nothing while a player over the network has a seat: both boards keep the same moves.
    void Browse(int count);
    bool Browsing() const { return browsing; }
    // The computer plays on from the position shown.
    void Resume();

    // A person could press a layer now: on the game screen, the layers taking presses, and
    // the game not over.
    bool PersonCouldPress() const;
    // The board takes the keyboard's moves: a person could press, and no name box is shown
    // to take the arrows.
    bool BoardTakesKeys() const { return PersonCouldPress() && !screen.NameBoxesShown; }
    // True while the computer thinks about its move.
    bool ComputerThinking() const { return search && search->Busy(); }
    bool CanUndo() const;
    bool CanRedo() const;
    // The name in a player's box as a player typed it, to be kept between runs: empty for the
    // player's default name and for the computer's, which nobody typed.
    std::string TypedName(Player player) const;
    // A new game now would abandon a game going on with a piece on the board.
    bool NewGameAbandons() const;
    // Quitting now would lose such a game: its position is not the one last saved or loaded.
    bool QuitLoses() const;

    // The least time from a press to the computer's reply, so that the player sees what
    // happened; tests set it to 0.
    std::chrono::milliseconds ComputerPause{500};

private:
    // The one press path: the press of a person, and every seat's move. Nothing on the
    // settings screen: the layers stay on after a draw and show above the settings panel,
    // and a press there must not end the game again, which would bring back Start and
    // Options. The end of a game hides the side panel whichever layer the press was on (the
    // third layer's handler once hid the settings panel instead, which a game never shows).
    Changes PressCell(int cell);
    // The end of a game, when the changes bring it: the finished screen without the side
    // panel, and the layers off after a winning line.
    void EndIfOver(const Changes& changes);
    // The end of a game the rules did not end (a resignation, an agreed draw): the finished
    // screen with the layers off, counted for the scores as the result test's `result`, and
    // the record's result.
    void EndBy(const Changes& changes, int result, RecordResult recorded);
    // The person here asks the other player over the network.
    void AskRemote(protocol::Proposal what);
    // The press, and the claimed cell joins the history.
    Changes MoveTo(int cell);
    // The position the history began at, as a game on the game screen that goes on.
    Changes ResumeAtStart();
    // ResumeGame's position on the game screen, shown, the history beginning there; what the
    // command ends with is left to it.
    void PlacePosition(const SavedGame& position);
    // The searches forget the game they followed.
    void Forget();
    // The other player over the network is told that this side left, and loses its seat.
    void LeaveRemote();
    // What every command ends with: the view shows what changed and the screen, Undo and Redo
    // follow, and the computer thinks if it is its turn, or stops thinking if it is not.
    void Show(const Changes& changes);
    void ShowScreen();
    // What a press, or presses, changed.
    void ShowPress(const Changes& changes);
    void AfterCommand();
    // The name boxes and, in a game, the names after the seats changed.
    void NameThePlayers();
    // The player to move now, as the history counts.
    Player ToMove() const;
    // The game ends with the result test's answer: the view counts it for the scores if it
    // counts (app/ScoreCount.cpp).
    void CountTheEnd(int result);
    // The computer is to move, where a person could press now.
    bool ComputerIsDue() const;
    void ThinkIfDue();
    // Takes moves back until `count` remain, and replays the taken back moves, `count` of
    // them, as Undo and Redo show them.
    void BackTo(int count);
    void ForwardBy(int count);
    // Starts the analysis when the position it is for changed, or stops it when nobody asks.
    void ReviewIfDue();
    void ReviewArrives(unsigned version, std::vector<int> line, const Review& arrived);

    // The cells and the turn of a game.
    struct Position {
        CellStates Cells;
        int Turn;

        friend bool operator==(const Position&, const Position&) = default;
    };
    Position Now() const { return {game.Cells(), game.Turn()}; }

    GameView& view;
    Game game;
    // The position last saved or loaded; none before the first Save or Load.
    std::optional<Position> kept;
    ScreenState screen;
    // The screen as the view was last told it.
    ScreenState shownScreen;
    MoveHistory history;
    std::array<Seat, 2> seats{Seat::Person, Seat::Person};
    int strength = 0;
    std::unique_ptr<MoveSearch> search;
    RemotePlayer* remote = nullptr;
    // The history's version the search is for.
    unsigned thinkingFor = 0;
    std::uint64_t runSeed;
    // The game on the board counts for the scores at its end: begun by Start, or by Load of a
    // position that goes on, and not counted yet.
    bool countsAtEnd = false;
    std::unique_ptr<ReviewSearch> reviews;
    bool analysisShown = false;
    bool suggesting = false;
    bool browsing = false;
    // How the game on the board ended where the rules did not end it.
    std::optional<RecordResult> ending;
    // The history's version the analysis runs for, and the whole game or only its position.
    unsigned reviewingFor = 0;
    bool reviewingWhole = false;
    std::optional<Review> review;
    unsigned reviewedVersion = 0;
    std::vector<int> reviewedLine;
    // The names in the language the view last gave.
    DefaultNames names{{DefaultNameTexts[0], DefaultNameTexts[1]}, ComputerNameText};
};
