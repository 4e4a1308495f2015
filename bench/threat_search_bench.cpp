// The threat search on positions of random games with 8 to 20 pieces: positions visited per
// second on one core, and the time of one question.
#include "engine/Position.h"
#include "engine/ThreatSearch.h"

#include <benchmark/benchmark.h>
#include <random>
#include <vector>

namespace {

using namespace engine;

std::vector<Position> RandomPositions() {
    std::mt19937_64 random(20240611);
    std::vector<Position> positions;
    while (positions.size() < 4096) {
        Position position;
        const int pieces = 8 + static_cast<int>(random() % 13);
        for (int k = 0; k < pieces; ++k) {
            int cell;
            do cell = static_cast<int>(random() % CellCount);
            while (!(position.Empty() & CellBit(cell)));
            position = position.Play(cell);
        }
        if (!Winner(position)) positions.push_back(position);
    }
    return positions;
}

void Questions(benchmark::State& state) {
    const std::vector<Position> positions = RandomPositions();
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
