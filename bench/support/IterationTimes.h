// SPDX-License-Identifier: GPL-3.0-or-later
// The time of every iteration of a manually timed benchmark, so that the median and the
// 99th percentile of single events can be reported beside the mean.
#pragma once

#include <benchmark/benchmark.h>
#include <chrono>
#include <vector>

class IterationTimes {
public:
    using Clock = std::chrono::steady_clock;

    // Records one iteration, from start until now, as the benchmark's time for it.
    void Record(benchmark::State& state, Clock::time_point start);

    // Sets the counters median_us, p99_us and max_us.
    void Report(benchmark::State& state);

private:
    std::vector<double> seconds;
};
