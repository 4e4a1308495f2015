// SPDX-License-Identifier: GPL-3.0-or-later
// A thread of its own for a long computation, one at a time, whose result comes back to the
// window's thread: the window keeps handling events meanwhile.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

class QObject;

class TWorker {
public:
    // What a computation watches: set once its result is no longer wanted.
    using TCancelFlag = std::atomic<bool>;

    TWorker();
    // Cancels what runs and waits for it to return.
    ~TWorker();
    TWorker(const TWorker&) = delete;
    TWorker& operator=(const TWorker&) = delete;

    // Cancels the computation before, if any, and runs this one on the worker thread once
    // that one has returned; then, on the window's thread and no sooner than `delay` after
    // this call, hands its result to `done` through the application's dispatch. A failure of
    // the computation reaches the dispatch in place of the result.
    template <class R>
    void Run(std::function<R(const TCancelFlag&)> work, std::function<void(R)> done,
             std::chrono::milliseconds delay) {
        Start(
            [work = std::move(work), done = std::move(done)](const TCancelFlag& cancelled) {
                return [result = work(cancelled), done] { done(result); };
            },
            delay);
    }

    // Tells the computation to stop; its result never arrives.
    void Cancel();
    // True from Run until the result has been handed over or cancelled.
    bool Busy() const { return busy; }

private:
    using TDelivery = std::function<void()>;
    using TJob = std::function<TDelivery(const TCancelFlag&)>;
    struct Queued {
        TJob Job;
        std::shared_ptr<TCancelFlag> Cancelled;
        unsigned Run;
        std::chrono::steady_clock::time_point Due;
    };

    void Start(TJob job, std::chrono::milliseconds delay);
    void Loop();
    void Deliver(unsigned run, std::chrono::steady_clock::time_point due, TDelivery delivery);

    // Lives on the window's thread: what arrives for it runs there, and nothing arrives once
    // it is gone.
    std::unique_ptr<QObject> receiver;
    // The window's thread's count of runs: a result of an earlier one is dropped.
    unsigned run = 0;
    bool busy = false;

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Queued> queue;
    std::shared_ptr<TCancelFlag> current;
    bool stopping = false;
    std::thread thread;
};
