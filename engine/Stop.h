// SPDX-License-Identifier: GPL-3.0-or-later
// When a search must stop before it is done: a flag that another thread may set, and a
// deadline, a safety cap only (what a search finds depends on its budgets, never on time).
#pragma once

#include <atomic>
#include <chrono>

namespace engine {

struct Stop {
    using Clock = std::chrono::steady_clock;

    const std::atomic<bool>* Flag = nullptr;
    Clock::time_point Deadline = Clock::time_point::max();

    bool Flagged() const { return Flag && Flag->load(std::memory_order_relaxed); }
    bool Late() const { return Deadline != Clock::time_point::max() && Clock::now() >= Deadline; }
    // Whether a search must stop now, by the flag or the deadline.
    bool Due() const { return Flagged() || Late(); }
};

} // namespace engine
