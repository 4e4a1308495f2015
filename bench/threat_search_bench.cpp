// SPDX-License-Identifier: GPL-3.0-or-later
// The threat search on positions of random games with 8 to 20 pieces: positions visited per
// second on one core, and the time of one question.
#include "RandomGames.h"
#include "engine/Position.h"
#include "engine/ThreatSearch.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace {

using namespace engine;

void Questions(benchmark::State& state) {
    const std::vector<Position> positions = RandomPositions(4096, 8, 20, 20240611);
    ThreatSearch search(~std::uint64_t{0});
    std::size_t next = 0;
    std::uint64_t visited = 0;
    for (auto _ : state) {
        const Position& position = positions[next];
        benchmark::DoNotOptimize(search.WinningMove(position.Mover(), position.Waiting()));
        visited += search.Positions();
        next = (next + 1) % positions.size();
    }
    state.counters["positions_per_second"] =
        benchmark::Counter(static_cast<double>(visited), benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK(Questions)->Name("ThreatSearch/RandomPositions");

BENCHMARK_MAIN();
