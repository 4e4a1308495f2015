// SPDX-License-Identifier: GPL-3.0-or-later
// The result test and the hint analysis on random positions of random games: the pure
// rules, and the board's CheckResult and Hint as a press runs them.
#include "support/GameWindow.h"

#include "cube/Cells.h"
#include "cube/Rules.h"
#include "game/GameState.h"
#include "game/Globals.h"
#include "game/THra.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <numeric>
#include <random>
#include <vector>

namespace {

// Every position of random games, each played until a line is complete or the cube is
// full; with withoutCompleteLine, only those before the last move of each game.
std::vector<CellStates> RandomPositions(bool withoutCompleteLine) {
    std::mt19937 random(20240611);
    std::vector<CellStates> positions;
    while (positions.size() < 4096) {
        std::vector<int> order(CellCount);
        std::iota(order.begin(), order.end(), 0);
        std::shuffle(order.begin(), order.end(), random);
        CellStates states{};
        for (int move = 0; move < CellCount; ++move) {
            states[order[move]] = move % 2 == 0 ? 1 : -1;
            const bool complete = FirstCompleteLine(states) >= 0;
            if (!complete || !withoutCompleteLine) positions.push_back(states);
            if (complete) break;
        }
    }
    return positions;
}

void Rules(benchmark::State& state) {
    const std::vector<CellStates> positions = RandomPositions(false);
    std::size_t next = 0;
    for (auto _ : state) {
        const CellStates& states = positions[next];
        benchmark::DoNotOptimize(FirstCompleteLine(states));
        benchmark::DoNotOptimize(CompletionCells(states));
        next = (next + 1) % positions.size();
    }
}

// The board's own CheckResult and Hint, on positions without a complete line; the position
// is copied into the cells within the timed loop (one store a cell).
void BoardCheckResultAndHint(benchmark::State& state, bool helpOn) {
    const std::vector<CellStates> positions = RandomPositions(true);
    GameWindow window;
    window.Form().StartClick(nullptr);
    GameState.HelpOn = helpOn ? 1 : 0;
    std::size_t next = 0;
    for (auto _ : state) {
        for (int cell = 0; cell < CellCount; ++cell)
            Board->Cell(cell).State = positions[next][cell];
        benchmark::DoNotOptimize(Board->CheckResult());
        Board->Hint();
        next = (next + 1) % positions.size();
    }
    RepaintNow();
}

} // namespace

BENCHMARK(Rules)->Name("CheckResultAndHint/Rules");
BENCHMARK_CAPTURE(BoardCheckResultAndHint, HelpOff, false)
    ->Name("CheckResultAndHint/Board/HelpOff");
BENCHMARK_CAPTURE(BoardCheckResultAndHint, HelpOn, true)->Name("CheckResultAndHint/Board/HelpOn");
