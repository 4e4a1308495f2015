// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's creation as start-up runs it: the window built from its description
// with its twenty-four controls, and its FormCreate loading the sixteen pictures, creating
// the board and drawing the title. The window is not shown; bench/startup measures that.
#include "support/GameWindow.h"
#include "support/IterationTimes.h"

#include <memory>

namespace {

// The window's construction and FormCreate, as TApplication::CreateForm runs them.
void CreateForm(benchmark::State& state) {
    TemporaryWorkingFolder folder;
    int argc = 0;
    IterationTimes times;
    for (auto _ : state) {
        TApplication application(argc, nullptr);
        application.Initialize();
        const auto start = IterationTimes::Clock::now();
        application.CreateForm(MainWindow);
        times.Record(state, start);
        application.DestroyMainForm();
        MainWindow = nullptr;
    }
    times.Report(state);
}

// FormCreate alone, on a window already built.
void FormCreate(benchmark::State& state) {
    TemporaryWorkingFolder folder;
    IterationTimes times;
    for (auto _ : state) {
        auto form = std::make_unique<TMainWindow>();
        MainWindow = form.get();
        const auto start = IterationTimes::Clock::now();
        form->DoCreate();
        times.Record(state, start);
        form->OnDestroy(form.get());
        form.reset();
        MainWindow = nullptr;
    }
    times.Report(state);
}

void EachCreationTimed(benchmark::internal::Benchmark* benchmark) {
    benchmark->UseManualTime()->Iterations(200)->Unit(benchmark::kMicrosecond);
}

} // namespace

BENCHMARK(CreateForm)->Apply(EachCreationTimed);
BENCHMARK(FormCreate)->Apply(EachCreationTimed);
