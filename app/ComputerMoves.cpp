// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's moves: it searches on a worker thread while the window goes on, and its
// move is a press at the middle of the cell, through the one press path.
#include "app/Unit1.h"
#include "cube/Cells.h"
#include "game/Globals.h"
#include "game/THra.h"

#include <stdexcept>
#include <string>

// On the computer's turn, where a person could press a layer.
bool TForm1::ComputerIsDue() const {
    if (!Mover || computer == 0 || History.PlayerToMove() != computer) return false;
    return PersonCouldPress();
}

void TForm1::ThinkIfDue() {
    if (!ComputerIsDue()) {
        Computer.Cancel();
        return;
    }
    if (ComputerThinking() && thinkingFor == History.Version()) return;
    thinkingFor = History.Version();
    TMover* mover = Mover.get();
    const CellStates cells = Board->States();
    const int player = computer, level = strength;
    const std::uint64_t seed = runSeed + thinkingFor;
    Computer.Run<int>(
        [mover, cells, player, level, seed](const TWorker::TCancelFlag& cancelled) {
            return mover->BestMove(cells, player, level, seed, cancelled);
        },
        [this](int cell) { ComputerMoved(cell); }, ComputerPause);
}

void TForm1::ComputerMoved(int cell) {
    if (!ComputerIsDue()) return;
    if (cell < 0 || cell >= CellCount || Board->States()[cell] != 0)
        throw std::logic_error("The computer chose cell " + std::to_string(cell) +
                               ", which is not free.");
    MoveTo(cell);
    AfterCommand();
    // Told once the move is made: the computer goes on without what troubled it.
    if (const std::string trouble = Mover->TakeTrouble(); !trouble.empty())
        throw std::runtime_error(trouble);
}
