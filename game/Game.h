// SPDX-License-Identifier: GPL-3.0-or-later
// One game as the window plays it: the 64 cells and what each shows, the turn, the result,
// the help, both colours and both names. Its operations are the game's rules, step for step
// as the window has always taken them, quirks included; each changes the game and returns
// what changed, which the view shows. The game draws nothing and knows no window.
#pragma once

#include "cube/Cells.h"
#include "cube/Player.h"
#include "game/CellLook.h"
#include "game/Changes.h"
#include "game/Message.h"
#include "game/SavedGame.h"

#include <array>
#include <optional>
#include <string>

// The settings screen's buttons for a player's colour.
enum class ColourStep { Up, Down };

class Game {
public:
    // The state of a run before the first game: 64 empty cells that nothing has drawn yet,
    // the turn at 0, help off, the colours 0 and 1, both names empty, no message.
    Game() = default;

    // The cells' states in cell order: 0 empty, 1 the first player, -1 the second; a loaded
    // game may hold the digits 3 to 9, which take no move and draw no piece.
    const CellStates& Cells() const { return cells; }
    const CellLook& Look(int cell) const { return looks[cell]; }
    // Whose move is being made or was made last: odd for the first player, even for the
    // second. Every press steps it before it claims; a loaded game may hold any digit.
    int Turn() const { return turn; }
    // The player the next press claims a cell for.
    Player ToMove() const { return turn % 2 == 0 ? Player::First : Player::Second; }
    // A win or a draw has been announced: moves no longer write whose turn it is.
    bool Finished() const { return finished; }
    // False once a cell of a winning line is highlighted, until a cell is cleared.
    bool BoardEnabled() const { return boardEnabled; }
    // The computer help marks the completion cells after every press.
    bool HelpOn() const { return helpOn; }
    // The next press first redraws every cell, which wipes the hint marks.
    bool HintsShown() const { return hintsShown; }
    // A player's colour index, 0 to 9.
    int Colour(Player player) const { return colours[IndexOf(player)]; }
    const std::string& Name(Player player) const { return names[IndexOf(player)]; }
    // The occupied cells that the last result test counted before it stopped.
    int FilledCount() const { return filledCount; }
    // The status line's message; none before the first.
    const std::optional<Message>& Status() const { return status; }
    // No line is complete and a cell is empty: a move can still be made.
    bool Undecided() const;

    // A new game with these names: the turn back to 0, every cell emptied (and drawn empty),
    // the game no longer finished, and the first player named on the turn.
    Changes NewGame(std::string first, std::string second);
    // A press on a cell (16 x layer + position): the turn steps, the hint marks are wiped if
    // asked for, an empty cell is claimed, the hint analysis runs, and the result test; a
    // result is announced.
    Changes Press(int cell);
    // The "?" button: the hint marks are wiped by the next press, and the completion cells
    // are marked now.
    Changes AskForHints();
    // The hint analysis alone: the completion cells are marked while the help is on or hints
    // were asked for.
    Changes Hint();
    // The help switch: both its flags follow it; nothing is drawn.
    void SetHelp(bool on);
    // A player's colour one step up or down, never onto the other player's.
    Changes StepColour(Player player, ColourStep step);
    // Takes these names for the texts to come; what is shown keeps the names it was written
    // with.
    void TakeNames(std::string first, std::string second);
    void TakeName(Player player, std::string name);
    // Writes whose turn it is into the status line.
    Changes AnnounceTurn(Player player);
    // The player gives up: the game is finished, and the status line names who resigned.
    Changes Resign(Player player);
    // Both players agree a draw: the game is finished, and the status line says so.
    Changes AgreeDraw();
    // Writes a message of the game over the network into the status line, naming the player
    // with the game's name for it; the game itself is unchanged.
    Changes Tell(MessageId id, std::optional<Player> who = std::nullopt);
    // The saved colours, then the board emptied and the saved cells placed in them, then
    // the saved turn. The status line keeps its message and the game stays finished if it
    // was.
    Changes Load(const SavedGame& saved);
    // The saved game ready to play from its position: loaded as Load does, no longer
    // finished, and the position announced as it stands: the player to move, or, when it is
    // over, its result as the end of a game shows it, a winning line lit.
    Changes Open(const SavedGame& saved);
    // The position of these cells and this turn, as a game that goes on: the board emptied
    // and the cells placed, not finished, no marks to wipe, and the player to move named.
    Changes Resume(const CellStates& position, int startTurn);

private:
    // Every press steps the turn before it claims; a press on a taken cell steps it once
    // more, which undoes the first.
    void StepTurn() { turn = (turn + 1) % 2; }

    void Clear(int cell);
    void ClearAll();
    void Redraw(int cell);
    void Place(int cell, int state);
    void Claim(int cell, Changes& changes);
    void ShowMove(int cell, Changes& changes);
    void MarkWin(int cell, Changes& changes);
    void Click(int cell, Changes& changes);
    void MarkHints();
    int CheckResult(Changes& changes);
    void ShowResult(Changes& changes);
    // Writes a message into the status line.
    void Write(MessageId id, std::optional<Player> who, Changes& changes);

    // Runs the steps and reports what they changed.
    template <class Steps> Changes Recorded(Steps steps);

    CellStates cells{};
    std::array<CellLook, CellCount> looks{};
    int turn = 0;
    bool finished = false;
    bool boardEnabled = true;
    bool helpOn = false;
    bool hintsShown = false;
    std::array<int, 2> colours{0, 1};
    int filledCount = 0;
    std::array<std::string, 2> names;
    std::optional<Message> status;
};
