// SPDX-License-Identifier: GPL-3.0-or-later
// Which games count for the scores: a game counts once, at its first end, when it was begun
// by Start or by Load of a position that goes on. A different end after Undo, a loaded
// position that is over already and a game left for a new one count nothing. Over the network
// a resignation counts as the other's win and an agreed draw as a draw
// (app/ControllerNetwork.cpp); a game stopped by a lost connection counts nothing.
#include "app/Controller.h"

#include <string>
#include <utility>
#include <vector>

void Controller::CountTheEnd(int result) {
    if (!std::exchange(countsAtEnd, false)) return;
    FinishedGame finished;
    if (result == StateOf(Player::First))
        finished.Winner = Player::First;
    else if (result == StateOf(Player::Second))
        finished.Winner = Player::Second;
    // A line of cells of neither player, which only a loaded game holds, is nobody's win.
    else if (result != DrawnResult)
        return;
    const std::vector<std::string> levels = Levels();
    for (Player player : Players) {
        ScoreSide& side = finished.Sides[IndexOf(player)];
        side.Computer = seats[IndexOf(player)] == Seat::Computer;
        side.Name =
            side.Computer ? levels.at(static_cast<std::size_t>(strength)) : game.Name(player);
    }
    view.CountGame(finished);
}
