// SPDX-License-Identifier: GPL-3.0-or-later
#include "Watchdog.h"

#include <cstdio>
#include <cstdlib>

// Waits on a second thread until the destructor sets `done`, or ends the whole process once the
// patience runs out. The thread member is declared last, so the mutex and the flag exist before it
// starts.
Watchdog::Watchdog(std::chrono::seconds patience, std::string what)
    : thread([this, patience, what = std::move(what)] {
          std::unique_lock lock(mutex);
          // The predicate also catches a `done` set before this wait began.
          if (gone.wait_for(lock, patience, [this] { return done; })) return;
          std::fprintf(stderr, "FAILED: %s did not end within %lld s\n", what.c_str(),
                       static_cast<long long>(patience.count()));
          std::fflush(stderr);
          // The blocked call cannot be undone: the whole program ends, failed.
          std::_Exit(1);
      }) {}

Watchdog::~Watchdog() {
    {
        const std::lock_guard lock(mutex);
        done = true;
    }
    gone.notify_all();
    thread.join();
}
