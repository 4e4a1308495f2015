// SPDX-License-Identifier: GPL-3.0-or-later
#include "StandInMover.h"

#include <algorithm>
#include <chrono>

namespace {

constexpr auto Patience = std::chrono::seconds(5);

} // namespace

void MoverControl::Prefer(std::vector<int> cells) {
    const std::lock_guard lock(mutex);
    preferred = std::move(cells);
}

void MoverControl::Hold() {
    const std::lock_guard lock(mutex);
    held = true;
}

// The lock ends before the notification, so a woken search does not run straight into a mutex
// still held here.
void MoverControl::Release() {
    {
        const std::lock_guard lock(mutex);
        held = false;
    }
    changed.notify_all();
}

// `counter` refers to a member, so the predicate reads its current value under the mutex at each
// wake-up. The counts are never reset: to await a second search, pass 2.
bool MoverControl::Await(const int& counter, int count) {
    std::unique_lock lock(mutex);
    return changed.wait_for(lock, Patience, [&] { return counter >= count; });
}

bool MoverControl::AwaitStarted(int count) {
    return Await(started, count);
}

bool MoverControl::AwaitFinished(int count) {
    return Await(finished, count);
}

int MoverControl::Started() {
    const std::lock_guard lock(mutex);
    return started;
}

int MoverControl::Finished() {
    const std::lock_guard lock(mutex);
    return finished;
}

int MoverControl::Cancelled() {
    const std::lock_guard lock(mutex);
    return cancelled;
}

int MoverControl::Forgotten() {
    const std::lock_guard lock(mutex);
    return forgotten;
}

void MoverControl::Forget() {
    const std::lock_guard lock(mutex);
    ++forgotten;
}

MoverControl::Request MoverControl::LastRequest() {
    const std::lock_guard lock(mutex);
    return last;
}

// The mutex is held throughout except during the timed waits, and only then can a test read the
// counters or call Release on a held search.
int MoverControl::Search(const CellStates& cells, Player player, int level,
                         const std::atomic<bool>& cancel) {
    std::unique_lock lock(mutex);
    ++started;
    last = {cells, player, level};
    changed.notify_all();
    // The cancel flag is not the condition's: look at it every millisecond.
    while (held && !cancel) changed.wait_for(lock, std::chrono::milliseconds(1));
    // A cancelled search still picks a move and counts as finished.
    cancelled += cancel ? 1 : 0;
    std::vector<int> order = preferred;
    // With `preferred` {4, 0} the order becomes 4, 0, 1, 2, 3 and so on.
    for (int cell = 0; cell < CellCount; ++cell)
        if (std::find(order.begin(), order.end(), cell) == order.end()) order.push_back(cell);
    // Stays -1 when no cell is empty.
    int move = -1;
    for (int cell : order)
        if (cells[cell] == 0) {
            move = cell;
            break;
        }
    ++finished;
    changed.notify_all();
    return move;
}
