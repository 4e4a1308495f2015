// SPDX-License-Identifier: GPL-3.0-or-later
// The result test and the hint analysis on random positions of random games: the pure
// rules, and the game's result test and hint analysis as a press runs them.
#include "cube/Cells.h"
#include "cube/Rules.h"
#include "game/Game.h"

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

// The game's own result test and hint analysis, as a press on a taken cell runs them and
// nothing else, on positions without a complete line; the game of the position is copied
// within the timed loop.
void BoardCheckResultAndHint(benchmark::State& state, bool helpOn) {
    std::vector<Game> games;
    std::vector<int> taken;
    for (const CellStates& position : RandomPositions(true)) {
        Game& game = games.emplace_back();
        game.NewGame("Player 1", "Player 2");
        game.SetHelp(helpOn);
        game.Load({{0, 1}, 0, {position.begin(), position.end()}});
        taken.push_back(static_cast<int>(
            std::find_if(position.begin(), position.end(), [](int s) { return s != 0; }) -
            position.begin()));
        // Switching the help on asks the next press to wipe the marks; this one does.
        game.Press(taken.back());
    }
    std::size_t next = 0;
    for (auto _ : state) {
        Game game = games[next];
        benchmark::DoNotOptimize(game.Press(taken[next]));
        next = (next + 1) % games.size();
    }
}

} // namespace

BENCHMARK(Rules)->Name("CheckResultAndHint/Rules");
BENCHMARK_CAPTURE(BoardCheckResultAndHint, HelpOff, false)
    ->Name("CheckResultAndHint/Board/HelpOff");
BENCHMARK_CAPTURE(BoardCheckResultAndHint, HelpOn, true)->Name("CheckResultAndHint/Board/HelpOn");
