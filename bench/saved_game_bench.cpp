// Save and Load as a player waits for them: the handlers of the two buttons in the real
// window, with the files in the working folder, and the repaint of what Load drew.
#include "support/GameWindow.h"
#include "support/IterationTimes.h"

#include <random>

namespace {

// A game in progress: a third of the cube taken, in random cells.
void PlayRandomMoves(const GameWindow& window) {
    std::mt19937 random(20240611);
    window.Form().StartClick(nullptr);
    for (int move = 0; move < 20; ++move) window.Play(static_cast<int>(random() % 64));
}

void Save(benchmark::State& state) {
    GameWindow window;
    PlayRandomMoves(window);
    IterationTimes times;
    for (auto _ : state) {
        const auto start = IterationTimes::Clock::now();
        window.Form().SaveClick(nullptr);
        times.Record(state, start);
    }
    times.Report(state);
}

void Load(benchmark::State& state) {
    GameWindow window;
    PlayRandomMoves(window);
    window.Form().SaveClick(nullptr);
    IterationTimes times;
    for (auto _ : state) {
        const auto start = IterationTimes::Clock::now();
        window.Form().LoadClick(nullptr);
        RepaintNow();
        times.Record(state, start);
    }
    times.Report(state);
}

void EachCommandTimed(benchmark::internal::Benchmark* benchmark) {
    benchmark->UseManualTime()->Iterations(1000)->Unit(benchmark::kMicrosecond);
}

} // namespace

BENCHMARK(Save)->Apply(EachCommandTimed);
BENCHMARK(Load)->Apply(EachCommandTimed);
