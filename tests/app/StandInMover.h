// SPDX-License-Identifier: GPL-3.0-or-later
// A stand-in for the engine in the window tests: two levels, and each move the first empty
// cell of an order the test sets. A test can hold its searches, to see what the window does
// while the computer thinks, and then let them go.
#pragma once

#include "app/Mover.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

// What the test sees of the stand-in and tells it; shared with the window's mover.
class MoverControl {
public:
    // The cells the stand-in prefers, best first; cells not named come after, in cell order.
    void Prefer(std::vector<int> cells);
    // Searches wait until Release (or their cancellation) from now on.
    void Hold();
    void Release();

    // Waits until this many searches have begun, or ended; false after a few seconds.
    bool AwaitStarted(int count);
    bool AwaitFinished(int count);
    int Started();
    int Finished();
    int Cancelled();
    // How many times the window told the mover to forget the game so far.
    int Forgotten();
    void Forget();

    // What the last search was asked.
    struct Request {
        CellStates Cells{};
        std::optional<::Player> ToMove;
        int Level = -1;
    };
    Request LastRequest();

    // The search itself, as the stand-in runs it on the worker thread.
    int Search(const CellStates& cells, Player player, int level,
               const std::atomic<bool>& cancelled);

private:
    bool Await(const int& counter, int count);

    std::mutex mutex;
    std::condition_variable changed;
    std::vector<int> preferred;
    bool held = false;
    int started = 0;
    int finished = 0;
    int cancelled = 0;
    int forgotten = 0;
    Request last;
};

class StandInMover : public TMover {
public:
    explicit StandInMover(std::shared_ptr<MoverControl> control) : control(std::move(control)) {}

    std::vector<std::string> Levels() const override { return {"Weak", "Strong"}; }
    int BestMove(const CellStates& cells, Player player, int level, std::uint64_t,
                 const std::atomic<bool>& cancelled) override {
        return control->Search(cells, player, level, cancelled);
    }
    void Forget() override { control->Forget(); }

private:
    std::shared_ptr<MoverControl> control;
};
