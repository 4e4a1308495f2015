// SPDX-License-Identifier: GPL-3.0-or-later
#include "IterationTimes.h"

#include <algorithm>
#include <cmath>

// Collects each iteration's seconds, hands them to the benchmark as its manual time, and finally
// turns the list into microsecond counters.
void IterationTimes::Record(benchmark::State& state, Clock::time_point start) {
    const std::chrono::duration<double> elapsed = Clock::now() - start;
    state.SetIterationTime(elapsed.count());
    seconds.push_back(elapsed.count());
}

void IterationTimes::Report(benchmark::State& state) {
    if (seconds.empty()) return;
    // Sorting in place also puts the slowest time last, where max_us reads it.
    std::sort(seconds.begin(), seconds.end());
    // The nearest-rank percentile: the smallest time that p of the iterations do not exceed.
    auto percentile = [&](double p) {
        // With 150 times, p99 gives ceil(148.5) = 149, so index 148.
        const auto rank = static_cast<std::size_t>(std::ceil(p * seconds.size()));
        return seconds[std::clamp<std::size_t>(rank, 1, seconds.size()) - 1] * 1e6;
    };
    state.counters["median_us"] = percentile(0.5);
    state.counters["p99_us"] = percentile(0.99);
    state.counters["max_us"] = seconds.back() * 1e6;
}
