// SPDX-License-Identifier: GPL-3.0-or-later
#include "cube/Rules.h"

#include "cube/Lines.h"
#include "cube/Player.h"

int FirstCompleteLine(const CellStates& states) {
    for (std::size_t i = 0; i < Lines.size(); ++i) {
        const auto& cells = Lines[i].Cells;
        const int first = states[cells[0]];
        if (OwnerOf(first) && states[cells[1]] == first && states[cells[2]] == first &&
            states[cells[3]] == first)
            return static_cast<int>(i);
    }
    return -1;
}

namespace {

// Pillars, rows and columns: the line read as a ring; two equal neighbours followed by a
// third equal piece mark the empty cells among the two that follow. Only the players'
// pieces count: a loaded game's other digits are nobody's.
std::uint64_t CyclicPairTest(const CellStates& states, const std::array<int, 4>& line) {
    std::uint64_t marks = 0;
    for (int j = 0; j < 4; ++j) {
        const int a = states[line[j]], b = states[line[(j + 1) % 4]];
        const int c = line[(j + 2) % 4], d = line[(j + 3) % 4];
        if (OwnerOf(a) && b == a && (states[c] == a || states[d] == a)) {
            if (states[c] == 0) marks |= CellBit(c);
            if (states[d] == 0) marks |= CellBit(d);
        }
    }
    return marks;
}

// Diagonals: two or more equal pairs among the six pairs of cells mark the empty cell.
std::uint64_t PairCount(const CellStates& states, const std::array<int, 4>& line) {
    int pairs = 0;
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j)
            pairs += OwnerOf(states[line[i]]) && states[line[i]] == states[line[j]];
    if (pairs < 2) return 0;
    for (int cell : line)
        if (states[cell] == 0) return CellBit(cell);
    return 0;
}

} // namespace

std::uint64_t CompletionCells(const CellStates& states) {
    std::uint64_t marks = 0;
    for (const Line& line : Lines) {
        const bool straight = line.Family == LineFamily::Pillar || line.Family == LineFamily::Row ||
                              line.Family == LineFamily::Column;
        marks |= straight ? CyclicPairTest(states, line.Cells) : PairCount(states, line.Cells);
    }
    return marks;
}
