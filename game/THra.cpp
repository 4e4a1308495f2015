#include "game/THra.h"

#include "cube/Lines.h"
#include "game/GameState.h"
#include "game/Globals.h"
#include "game/StatusLine.h"
#include "vcl/Bitmap.h"
#include "vcl/Image.h"

THra::THra() : Background(std::make_unique<TBitmap>()) {
    Background->LoadFromFile("hatter.bmp");
    Background->SetHeight(160);
    Background->SetWidth(160);
    for (int layer = 0; layer < 4; ++layer)
        for (int pos = 0; pos < 16; ++pos)
            Cells[layer][pos] = std::make_unique<TPolicko>(layer, pos);
}

THra::~THra() = default;

void THra::ClearAll() {
    for (auto& layer : Cells)
        for (auto& cell : layer) cell->Clear();
}

CellStates THra::States() const {
    CellStates states{};
    for (int k = 0; k < 64; ++k) states[k] = Cells[k / 16][k % 16]->GetState();
    return states;
}

void THra::Click(int x, int y, int layer) {
    if (GameState.HintsShown == 1)
        for (auto& cells : Cells)
            for (auto& cell : cells) cell->Redraw();
    GameState.HintsShown = 0;
    Cells[layer][(y / 40) * 4 + (x / 40)]->Claim();
    Hint();
}

int THra::CheckResult() {
    const CellStates states = States();
    if (const int line = FirstCompleteLine(states); line >= 0) {
        for (int cell : Lines[line].Cells) Cells[cell / 16][cell % 16]->MarkWin();
        return states[Lines[line].Cells[0]];
    }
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
        WriteStatus(Player1Name + " is the winner.", 70, 50);
    }
    if (CheckResult() == -1) {
        GameState.Finished = 1;
        WriteStatus(Player2Name + " is the winner.", 70, 50);
    }
    if (CheckResult() == 2) {
        GameState.Finished = 1;
        WriteStatus(" Drawn ", 170, 50);
    }
}

void THra::Hint() {
    if (GameState.HelpOn != 1 && GameState.HintsShown != 1) return;
    std::uint64_t marks = CompletionCells(States());
    for (int cell = 0; marks != 0; ++cell, marks >>= 1)
        if (marks & 1) Cells[cell / 16][cell % 16]->MarkHint();
}
