// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Game.h"

#include "cube/ColourSteps.h"
#include "cube/Lines.h"
#include "cube/Rules.h"

#include <algorithm>
#include <utility>

void Changes::Add(const Changes& later) {
    std::vector<int> both;
    std::set_union(Cells.begin(), Cells.end(), later.Cells.begin(), later.Cells.end(),
                   std::back_inserter(both));
    Cells = std::move(both);
    if (later.Status) Status = later.Status;
    if (later.Colour) Colour = later.Colour;
    LayersOff = LayersOff || later.LayersOff;
    Claimed = later.Claimed;
    Result = later.Result;
}

template <class Steps> Changes Game::Recorded(Steps steps) {
    const std::array<CellLook, CellCount> before = looks;
    Changes changes;
    steps(changes);
    for (int cell = 0; cell < CellCount; ++cell)
        if (looks[cell] != before[cell]) changes.Cells.push_back(cell);
    return changes;
}

bool Game::Undecided() const {
    return FirstCompleteLine(cells) < 0 && std::count(cells.begin(), cells.end(), 0) > 0;
}

void Game::Write(MessageId id, std::optional<Player> who, Changes& changes) {
    status = Message{id, who, who ? Name(*who) : std::string()};
    changes.Status = status;
}

// Clearing a cell also gives the board back its presses.
void Game::Clear(int cell) {
    cells[cell] = 0;
    boardEnabled = true;
    looks[cell].Cover(CellPicture::Empty);
}

void Game::ClearAll() {
    for (int cell = 0; cell < CellCount; ++cell) Clear(cell);
}

// A cell painted as its state says: the empty picture, or its owner's piece in the owner's
// colour now, over what it shows. The other digits draw nothing.
void Game::Redraw(int cell) {
    if (cells[cell] == 0) looks[cell].Cover(CellPicture::Empty);
    if (const std::optional<Player> owner = OwnerOf(cells[cell]))
        looks[cell].DrawPiece(Colour(*owner));
}

// A loaded cell takes any state; only the players' pieces are drawn. (Placing also stepped
// the turn once a cell, but every placing is followed by the saved turn, which replaces it.)
void Game::Place(int cell, int state) {
    cells[cell] = state;
    if (const std::optional<Player> owner = OwnerOf(state)) looks[cell].DrawPiece(Colour(*owner));
}

// A taken cell undoes the press's step of the turn; an empty one goes to the player the
// turn names.
void Game::Claim(int cell, Changes& changes) {
    if (cells[cell] != 0) {
        StepTurn();
        return;
    }
    if (turn == 0) cells[cell] = -1;
    if (turn == 1) cells[cell] = 1;
    ShowMove(cell, changes);
}

// The piece drawn is its owner's: in play the player who has just moved, and on a loaded
// winning line its winner, whoever moved last. While the game runs the player to move is
// named on the turn; once the board is disabled by a winning line, the layers are turned off.
void Game::ShowMove(int cell, Changes& changes) {
    if (const std::optional<Player> owner = OwnerOf(cells[cell])) {
        looks[cell].DrawPiece(Colour(*owner));
        if (!finished) Write(MessageId::OnTheTurn, ToMove(), changes);
    }
    if (!boardEnabled) changes.LayersOff = true;
}

// The highlight goes beneath the piece ShowMove draws again; from the second cell of the
// line on, ShowMove finds the board disabled.
void Game::MarkWin(int cell, Changes& changes) {
    looks[cell].Cover(CellPicture::Highlight);
    ShowMove(cell, changes);
    boardEnabled = false;
}

void Game::MarkHints() {
    if (!helpOn && !hintsShown) return;
    std::uint64_t marks = CompletionCells(cells);
    for (int cell = 0; marks != 0; ++cell, marks >>= 1)
        if (marks & 1) looks[cell].Cover(CellPicture::Hint);
}

// The board's part of a press: the marks asked for are wiped by drawing every cell again, the
// request is forgotten either way, the cell is claimed and the hint analysis runs.
void Game::Click(int cell, Changes& changes) {
    if (hintsShown)
        for (int each = 0; each < CellCount; ++each) Redraw(each);
    hintsShown = false;
    Claim(cell, changes);
    MarkHints();
}

// The first complete line in table order is highlighted and its state answered, and the
// occupied cells are left uncounted then; otherwise they are counted afresh, and a full cube
// is a draw.
int Game::CheckResult(Changes& changes) {
    if (const int line = FirstCompleteLine(cells); line >= 0) {
        for (int cell : Lines[line].Cells) MarkWin(cell, changes);
        return cells[Lines[line].Cells[0]];
    }
    filledCount = 0;
    for (int state : cells) {
        if (state != 0) ++filledCount;
        if (filledCount == CellCount) return DrawnResult;
    }
    return NoResult;
}

// The result test runs three times, once for each announcement; the game is finished before
// the text is written, so the highlighting of the later runs leaves the announcement alone.
void Game::ShowResult(Changes& changes) {
    if (CheckResult(changes) == StateOf(Player::First)) {
        finished = true;
        Write(MessageId::Winner, Player::First, changes);
    }
    if (CheckResult(changes) == StateOf(Player::Second)) {
        finished = true;
        Write(MessageId::Winner, Player::Second, changes);
    }
    if (CheckResult(changes) == DrawnResult) {
        finished = true;
        Write(MessageId::Drawn, std::nullopt, changes);
    }
}

Changes Game::NewGame(std::string first, std::string second) {
    return Recorded([&](Changes& changes) {
        turn = 0;
        ClearAll();
        finished = false;
        TakeNames(std::move(first), std::move(second));
        Write(MessageId::OnTheTurn, Player::First, changes);
    });
}

Changes Game::Press(int cell) {
    return Recorded([&](Changes& changes) {
        changes.Claimed = cells[cell] == 0;
        StepTurn();
        Click(cell, changes);
        changes.Result = CheckResult(changes);
        if (changes.Result != NoResult) ShowResult(changes);
    });
}

Changes Game::AskForHints() {
    return Recorded([&](Changes&) {
        hintsShown = true;
        MarkHints();
    });
}

Changes Game::Hint() {
    return Recorded([&](Changes&) { MarkHints(); });
}

void Game::SetHelp(bool on) {
    helpOn = on;
    hintsShown = on;
}

Changes Game::StepColour(Player player, ColourStep step) {
    return Recorded([&](Changes& changes) {
        int& colour = colours[IndexOf(player)];
        const int other = Colour(Opponent(player));
        colour = step == ColourStep::Up ? ColourUp(colour, other) : ColourDown(colour, other);
        changes.Colour = player;
    });
}

void Game::TakeNames(std::string first, std::string second) {
    TakeName(Player::First, std::move(first));
    TakeName(Player::Second, std::move(second));
}

void Game::TakeName(Player player, std::string name) {
    names[IndexOf(player)] = std::move(name);
}

Changes Game::AnnounceTurn(Player player) {
    return Recorded([&](Changes& changes) { Write(MessageId::OnTheTurn, player, changes); });
}

Changes Game::Resign(Player player) {
    return Recorded([&](Changes& changes) {
        finished = true;
        Write(MessageId::Resigned, player, changes);
    });
}

Changes Game::AgreeDraw() {
    return Recorded([&](Changes& changes) {
        finished = true;
        Write(MessageId::DrawAgreed, std::nullopt, changes);
    });
}

Changes Game::Tell(MessageId id, std::optional<Player> who) {
    return Recorded([&](Changes& changes) { Write(id, who, changes); });
}

// The colours come first, so that the pieces are placed in them; the saved turn replaces
// what the placing left.
Changes Game::Load(const SavedGame& saved) {
    return Recorded([&](Changes&) {
        colours = saved.Colours;
        ClearAll();
        const std::size_t count = std::min<std::size_t>(saved.Cells.size(), CellCount);
        for (std::size_t k = 0; k < count; ++k) Place(static_cast<int>(k), saved.Cells[k]);
        turn = saved.Turn;
    });
}

// The result test runs only on a position that is over, as it does after the move that ends
// a game; a position that goes on keeps the count of occupied cells as it was.
Changes Game::Open(const SavedGame& saved) {
    Changes changes = Load(saved);
    changes.Add(Recorded([&](Changes& announced) {
        finished = false;
        Write(MessageId::OnTheTurn, ToMove(), announced);
        if (Undecided()) return;
        announced.Result = CheckResult(announced);
        ShowResult(announced);
    }));
    return changes;
}

Changes Game::Resume(const CellStates& position, int startTurn) {
    return Recorded([&](Changes& changes) {
        ClearAll();
        for (int cell = 0; cell < CellCount; ++cell) Place(cell, position[cell]);
        turn = startTurn;
        finished = false;
        hintsShown = false;
        Write(MessageId::OnTheTurn, ToMove(), changes);
    });
}
