// SPDX-License-Identifier: GPL-3.0-or-later
// The worker thread: computations run off the window's thread, one at a time; results come
// back to the window's thread no sooner than asked, never after a cancel, and failures
// reach the error box.
#include "vcl/Worker.h"
#include "vcl/Application.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <stdexcept>
#include <thread>

using namespace std::chrono_literals;

namespace {

class Worker : public ::testing::Test {
protected:
    void SetUp() override {
        application.OnException = [this](const std::exception& e) { errors.push_back(e.what()); };
    }

    // Waits, handling events, until the worker has no result to come.
    bool Settled(TWorker& worker) {
        return QTest::qWaitFor([&] { return !worker.Busy(); }, 5000);
    }

    int argc = 0;
    TApplication application{argc, nullptr};
    std::vector<std::string> errors;
};

} // namespace

// The computation runs on another thread; its result is handed over on the window's thread,
// while the window's thread goes on handling events.
TEST_F(Worker, ComputesElsewhereAndHandsTheResultBack) {
    TWorker worker;
    std::thread::id computedOn, handedOn;
    std::atomic<bool> go = false;
    int result = 0;
    worker.Run<int>(
        [&](const TWorker::TCancelFlag&) {
            computedOn = std::this_thread::get_id();
            while (!go) std::this_thread::sleep_for(1ms);
            return 42;
        },
        [&](int value) {
            handedOn = std::this_thread::get_id();
            result = value;
        },
        0ms);
    EXPECT_TRUE(worker.Busy());
    // Events are handled while the computation runs.
    bool handled = false;
    QMetaObject::invokeMethod(
        qApp, [&] { handled = true; }, Qt::QueuedConnection);
    EXPECT_TRUE(QTest::qWaitFor([&] { return handled; }, 5000));
    EXPECT_EQ(result, 0);
    go = true;
    ASSERT_TRUE(Settled(worker));
    EXPECT_EQ(result, 42);
    EXPECT_NE(computedOn, std::this_thread::get_id());
    EXPECT_EQ(handedOn, std::this_thread::get_id());
}

// The result is handed over no sooner than the delay after Run.
TEST_F(Worker, HandsTheResultOverNoSoonerThanTheDelay) {
    TWorker worker;
    const auto started = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point handed;
    worker.Run<int>([](const TWorker::TCancelFlag&) { return 1; },
                    [&](int) { handed = std::chrono::steady_clock::now(); }, 300ms);
    ASSERT_TRUE(Settled(worker));
    EXPECT_GE(handed - started, 300ms);
}

// A cancelled computation is told to stop and its result never arrives; a new run cancels
// the one before and starts only once it has returned.
TEST_F(Worker, CancelledResultsNeverArrive) {
    TWorker worker;
    std::vector<int> handed;
    std::atomic<int> begun = 0, running = 0, overlapped = 0, stopped = 0;
    // Value 1 computes until it is cancelled.
    auto work = [&](int value) {
        return [&, value](const TWorker::TCancelFlag& cancelled) {
            ++begun;
            if (++running > 1) ++overlapped;
            while (!cancelled && value == 1) std::this_thread::sleep_for(1ms);
            stopped += cancelled ? 1 : 0;
            --running;
            return value;
        };
    };
    auto done = [&](int value) { handed.push_back(value); };
    auto awaitBegun = [&](int count) {
        while (begun < count) std::this_thread::sleep_for(1ms);
    };
    worker.Run<int>(work(1), done, 0ms);
    awaitBegun(1);
    worker.Cancel();
    EXPECT_FALSE(worker.Busy());
    worker.Run<int>(work(1), done, 0ms);
    awaitBegun(2);
    worker.Run<int>(work(2), done, 0ms);
    ASSERT_TRUE(Settled(worker));
    QTest::qWait(20);
    EXPECT_EQ(handed, std::vector<int>{2});
    EXPECT_EQ(overlapped, 0);
    EXPECT_EQ(stopped, 2);
    // A result that has arrived but waits out its delay is dropped by a cancel too.
    worker.Run<int>(work(3), done, 10s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return begun == 4 && running == 0; }, 5000));
    QTest::qWait(20);
    worker.Cancel();
    QTest::qWait(100);
    EXPECT_EQ(handed, std::vector<int>{2});
}

// A failing computation or handler reaches the error box, and the worker goes on.
TEST_F(Worker, FailuresReachTheErrorBox) {
    TWorker worker;
    worker.Run<int>([](const TWorker::TCancelFlag&) -> int { throw std::runtime_error("no move"); },
                    [](int) {}, 0ms);
    ASSERT_TRUE(Settled(worker));
    worker.Run<int>([](const TWorker::TCancelFlag&) { return 5; },
                    [](int) { throw std::runtime_error("not shown"); }, 0ms);
    ASSERT_TRUE(Settled(worker));
    EXPECT_EQ(errors, (std::vector<std::string>{"no move", "not shown"}));
}

// Destroying the worker cancels the computation and waits for it to return.
TEST_F(Worker, EndsByCancellingAndWaiting) {
    std::atomic<bool> returned = false;
    {
        TWorker worker;
        std::atomic<bool> begun = false;
        worker.Run<int>(
            [&](const TWorker::TCancelFlag& cancelled) {
                begun = true;
                while (!cancelled) std::this_thread::sleep_for(1ms);
                returned = true;
                return 0;
            },
            [](int) { FAIL() << "a cancelled result arrived"; }, 0ms);
        while (!begun) std::this_thread::sleep_for(1ms);
    }
    EXPECT_TRUE(returned);
    QTest::qWait(20);
}
