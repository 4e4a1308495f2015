// SPDX-License-Identifier: GPL-3.0-or-later
// A guard against a test that never ends: a call that blocks for ever fails the run instead
// of hanging it.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

class Watchdog {
public:
    // Ends the test program with a failure, naming `what`, unless this guard is gone within
    // `patience`.
    Watchdog(std::chrono::seconds patience, std::string what);
    ~Watchdog();
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

private:
    std::mutex mutex;
    std::condition_variable gone;
    bool done = false;
    std::thread thread;
};
