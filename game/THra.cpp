// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/THra.h"

#include "cube/Lines.h"
#include "game/GameState.h"
#include "game/Globals.h"
#include "game/StatusLine.h"
#include "vcl/Bitmap.h"
#include "vcl/Image.h"

// Holds the board's cells and runs a press on them: wipe old marks, claim the cell, mark hints.
// The tests for a line, a draw or a completion work on a snapshot from States, and their findings
// are drawn through the cells. Turn, help and result flags live in GameState, shared with the rest
// of the program.
THra::THra() : Background(std::make_unique<TBitmap>()) {
    Background->LoadFromFile("hatter.bmp");
    Background->SetHeight(LayerPixels);
    Background->SetWidth(LayerPixels);
    for (int layer = 0; layer < LayerCount; ++layer)
        for (int pos = 0; pos < PositionCount; ++pos)
            Cells[layer][pos] = std::make_unique<TPolicko>(layer, pos);
}

// Defaulted here, where TBitmap is a complete type, as unique_ptr needs to delete it.
THra::~THra() = default;

TPolicko& THra::Cell(int cell) const {
    return *Cells[LayerOf(cell)][PositionOf(cell)];
}

void THra::ClearAll() {
    for (auto& layer : Cells)
        for (auto& cell : layer) cell->Clear();
}

CellStates THra::States() const {
    CellStates states{};
    for (int k = 0; k < CellCount; ++k) states[k] = Cell(k).GetState();
    return states;
}

void THra::Click(int x, int y, int layer) {
    if (GameState.HintsShown == 1)
        for (auto& cells : Cells)
            for (auto& cell : cells) cell->Redraw();
    // Cleared before Hint runs, so this press brings marks back only when HelpOn is 1.
    GameState.HintsShown = 0;
    Cells[layer][PositionUnder(x, y)]->Claim();
    Hint();
}

int THra::CheckResult() {
    const CellStates states = States();
    if (const int line = FirstCompleteLine(states); line >= 0) {
        for (int cell : Lines[line].Cells) Cell(cell).MarkWin();
        return states[Lines[line].Cells[0]];
    }
    // A complete line returns earlier and leaves the old count standing.
    GameState.FilledCount = 0;
    for (int state : states) {
        if (state != 0) ++GameState.FilledCount;
        if (GameState.FilledCount == 64) return 2;
    }
    return 0;
}

void THra::ShowResult() {
    // Finished is set before the text, so later highlighting leaves the announcement alone.
    if (CheckResult() == 1) {
        GameState.Finished = 1;
        WritePlayerStatus(1, " is the winner.");
    }
    if (CheckResult() == -1) {
        GameState.Finished = 1;
        WritePlayerStatus(2, " is the winner.");
    }
    if (CheckResult() == 2) {
        GameState.Finished = 1;
        WriteStatus(" Drawn ", DrawMessage);
    }
}

void THra::Hint() {
    if (GameState.HelpOn != 1 && GameState.HintsShown != 1) return;
    std::uint64_t marks = CompletionCells(States());
    // Bit k stands for cell k, so marks of binary 101 mark cells 0 and 2; the loop ends once no
    // bits remain, which keeps cell below 64.
    for (int cell = 0; marks != 0; ++cell, marks >>= 1)
        if (marks & 1) Cell(cell).MarkHint();
}
