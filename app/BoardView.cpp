// The board as the keyboard and assistive technology see it: when it takes keys and what
// each cell reads.
#include "app/Unit1.h"
#include "game/GameState.h"
#include "game/Globals.h"
#include "game/PlayerNames.h"
#include "game/THra.h"

bool TForm1::BoardPlayable() const {
    for (TImage* layer : {Image1, Image2, Image3, Image4})
        if (!layer->Visible() || !layer->Enabled()) return false;
    // The settings screen leaves the layers on after a draw; the name boxes take the arrows.
    return !Image6->Visible() && !Edit1->Visible() && GameState.Finished == 0;
}

// The board shows with the layers and takes keys while a person could press them.
void TForm1::OverlayUpdate(TObject*) {
    Overlay->SetVisible(Image1->Visible());
    Overlay->SetEnabled(BoardPlayable());
}

// A cell reads its owner's name, "hint" where it shows a hint mark, or "empty". A loaded
// game's other digits make a cell that looks empty but takes no move: it reads "taken".
void TForm1::OverlayReadCell(TObject*, int Cell, TCellReading& Reading) {
    // Without the board (start-up failed before it) every cell reads empty.
    const TPolicko* cell = Board ? &Board->Cell(Cell) : nullptr;
    const int state = cell ? cell->State : 0;
    Reading.ReadOnly = state != 0;
    if (state == 1 || state == -1)
        Reading.Text = ReadableName(state == 1 ? 1 : 2);
    else if (state != 0)
        Reading.Text = "taken";
    else
        Reading.Text = cell && cell->HintMarked ? "hint" : "empty";
}
