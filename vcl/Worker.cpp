// SPDX-License-Identifier: GPL-3.0-or-later
#include "vcl/Worker.h"

#include "vcl/Dispatcher.h"

#include <QObject>
#include <QTimer>
#include <exception>

// Runs jobs one after another on a single thread and brings each wanted result back to the
// window's thread. Start cancels what came before and queues the job, Loop runs it and posts its
// delivery to the receiver, and Deliver holds that back until it is due. The mutex guards the
// queue, `current` and `stopping`; `run` and `busy` belong to the window's thread.
TWorker::TWorker() : receiver(std::make_unique<QObject>()) {}

TWorker::~TWorker() {
    {
        const std::lock_guard lock(mutex);
        stopping = true;
        if (current) *current = true;
        queue.clear();
    }
    wake.notify_all();
    // Joined with the mutex released, as Loop has to lock it again to see `stopping`.
    if (thread.joinable()) thread.join();
}

void TWorker::Start(TJob job, std::chrono::milliseconds delay) {
    Cancel();
    busy = true;
    auto cancelled = std::make_shared<TCancelFlag>(false);
    {
        const std::lock_guard lock(mutex);
        // The delay counts from here, not from the job's end: with 300 ms, a job of 100 ms waits
        // 200 more.
        queue.push_back({std::move(job), cancelled, run, std::chrono::steady_clock::now() + delay});
        // The thread is made when first needed: a game without the computer has none.
        if (!thread.joinable()) thread = std::thread([this] { Loop(); });
    }
    wake.notify_all();
}

void TWorker::Cancel() {
    ++run;
    busy = false;
    const std::lock_guard lock(mutex);
    for (Queued& queued : queue) *queued.Cancelled = true;
    queue.clear();
    if (current) *current = true;
}

void TWorker::Loop() {
    std::unique_lock lock(mutex);
    while (true) {
        wake.wait(lock, [this] { return stopping || !queue.empty(); });
        if (stopping) return;
        Queued next = std::move(queue.front());
        queue.pop_front();
        // Set before unlocking, so that Cancel can reach the flag of the job while it runs.
        current = next.Cancelled;
        lock.unlock();
        TDelivery delivery;
        try {
            delivery = next.Job(*next.Cancelled);
        } catch (...) {
            // The exception is carried over and thrown again where the delivery is called.
            delivery = [failure = std::current_exception()] { std::rethrow_exception(failure); };
        }
        lock.lock();
        current.reset();
        if (*next.Cancelled) continue;
        QMetaObject::invokeMethod(
            receiver.get(),
            [this, run = next.Run, due = next.Due, delivery = std::move(delivery)] {
                Deliver(run, due, delivery);
            },
            Qt::QueuedConnection);
    }
}

void TWorker::Deliver(unsigned forRun, std::chrono::steady_clock::time_point due,
                      TDelivery delivery) {
    // Catches a Cancel made after Loop had posted the result: a delivery for run 1 is dropped once
    // `run` is 2.
    if (forRun != run) return;
    // Rounded up, as 0.4 ms left would otherwise become 0 and deliver too soon.
    const auto early =
        std::chrono::ceil<std::chrono::milliseconds>(due - std::chrono::steady_clock::now());
    if (early.count() > 0) {
        QTimer::singleShot(early, receiver.get(),
                           [this, forRun, due, delivery] { Deliver(forRun, due, delivery); });
        return;
    }
    // Cleared before the dispatch, so that a run started by the delivery keeps its own `busy`.
    busy = false;
    Dispatcher->Dispatch(delivery);
}
