// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameSetUp.h"

#include "LineTable.h"

SavedGame SavedCube(std::string_view cube, int turn, std::array<int, 2> colours) {
    SavedGame saved{colours, turn, {}};
    // "x.o7" gives 1, 0, -1, 7; a short string gives just as many entries, with no padding here.
    for (char c : cube)
        saved.Cells.push_back(c == 'x' ? 1 : c == 'o' ? -1 : c == '.' ? 0 : c - '0');
    return saved;
}

Game GameOf(std::string_view cube, int turn, std::array<int, 2> colours) {
    Game game;
    // SavedCube fills in only colours, turn and cells, so the names come from here; loading last
    // lets the given position stand.
    game.NewGame("Anna", "Bela");
    game.Load(SavedCube(cube, turn, colours));
    return game;
}

CellLook LookOf(CellPicture beneath, std::initializer_list<int> pieces) {
    CellLook look;
    // Covering hides pieces already drawn, so it must come first.
    look.Cover(beneath);
    for (int colour : pieces) look.DrawPiece(colour);
    return look;
}

std::string LineOf(std::size_t line, char mark, std::string cube) {
    for (LayerPos cell : ExpectedLines[line].Cells) cube[CellIndex(cell)] = mark;
    return cube;
}
