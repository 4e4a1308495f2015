// SPDX-License-Identifier: GPL-3.0-or-later
// Undo and Redo on the game screen: a position of the history is reached again by replaying
// its moves through the press path, so the board shows what the presses would show.
#include "app/Unit1.h"
#include "cube/Cells.h"
#include "game/GameState.h"
#include "game/Globals.h"
#include "game/StatusLine.h"
#include "game/THra.h"

namespace {

// The game screen: the layers on show and the settings closed.
bool OnGameScreen(const TForm1& form) {
    return form.Image1->Visible() && !form.Image6->Visible();
}

} // namespace

void TForm1::UndoClick(TObject*) {
    const int target = History.UndoTarget(ComputerPlayer());
    if (!OnGameScreen(*this) || target < 0) return;
    History.TakeBack(target);
    ResumeAtStart();
    for (int cell : History.Moves()) PressCell(cell);
    // Without a press the marks are drawn here, while the help is on.
    if (History.Moves().empty()) Board->Hint();
    AfterCommand();
}

void TForm1::RedoClick(TObject*) {
    if (!OnGameScreen(*this)) return;
    for (int count = History.RedoCount(ComputerPlayer()); count > 0; --count)
        MoveTo(History.NextRedo());
    AfterCommand();
}

// Every cell is drawn afresh from the start's states, with no marks; the game goes on from
// there, also when it had ended: the side panel is back and Start and Options wait.
void TForm1::ResumeAtStart() {
    Board->ClearAll();
    const CellStates& cells = History.StartCells();
    for (int cell = 0; cell < CellCount; ++cell)
        Board->Cells[LayerOf(cell)][PositionOf(cell)]->Place(cells[cell], LayerOf(cell),
                                                             PositionOf(cell));
    GameState.Turn = History.StartTurn();
    GameState.Finished = 0;
    GameState.HintsShown = 0;
    for (TImage* layer : LayerImages) layer->SetEnabled(true);
    for (TEdit* edit : {Edit1, Edit2}) {
        edit->SetEnabled(false);
        edit->Hide();
    }
    if (!Image9->Visible()) {
        Image9->Show();
        PaintSidePanel();
    }
    Start->SetEnabled(false);
    Options->SetEnabled(false);
    WritePlayerStatus(History.PlayerToMove(0), " is on the turn.");
}

void TForm1::AfterCommand() {
    const bool onGameScreen = OnGameScreen(*this);
    GameUndo->SetEnabled(onGameScreen && History.UndoTarget(ComputerPlayer()) >= 0);
    GameRedo->SetEnabled(onGameScreen && History.RedoCount(ComputerPlayer()) > 0);
    ThinkIfDue();
}
