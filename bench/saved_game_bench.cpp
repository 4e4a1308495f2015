// SPDX-License-Identifier: GPL-3.0-or-later
// Save and Load as a player waits for them: the handlers of the two buttons in the real
// window, with the files in the working folder, and the repaint of what Load drew; and Load
// refusing a huge sparse "abc.txt", in time and in memory.
#include "support/GameWindow.h"
#include "support/IterationTimes.h"
#include "vcl/Application.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <random>
#include <string>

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

// The largest resident set the process has had so far, in KiB.
long PeakResidentKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// A saved game whose "abc.txt" is 2 GiB of holes after its 64 digits: Load refuses it with the
// error box without reading it. The counter peak_growth_kib is what the loads added to the
// process's peak resident memory (a load that read the file would add gigabytes).
void LoadHugeSparseFile(benchmark::State& state) {
    GameWindow window;
    PlayRandomMoves(window);
    window.Form().SaveClick(nullptr);
    if (truncate("abc.txt", off_t{2} << 30) != 0) {
        state.SkipWithError("cannot make the sparse file");
        return;
    }
    std::string error;
    Application->OnException = [&error](const std::exception& e) { error = e.what(); };
    const long peakBefore = PeakResidentKiB();
    IterationTimes times;
    for (auto _ : state) {
        const auto start = IterationTimes::Clock::now();
        // Through the one dispatch that shows a handler's error, as a press on Load does.
        Application->Dispatch([&window] { window.Form().LoadClick(nullptr); });
        times.Record(state, start);
    }
    if (error != "Could not load \"abc.txt\": File too large.")
        state.SkipWithError(("Load did not refuse the file: " + error).c_str());
    times.Report(state);
    state.counters["peak_growth_kib"] = static_cast<double>(PeakResidentKiB() - peakBefore);
}

void EachCommandTimed(benchmark::internal::Benchmark* benchmark) {
    benchmark->UseManualTime()->Iterations(1000)->Unit(benchmark::kMicrosecond);
}

} // namespace

BENCHMARK(Save)->Apply(EachCommandTimed);
BENCHMARK(Load)->Apply(EachCommandTimed);
BENCHMARK(LoadHugeSparseFile)->Apply(EachCommandTimed);
