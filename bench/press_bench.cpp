// SPDX-License-Identifier: GPL-3.0-or-later
// One press on a layer, as a player waits for it: the mouse event through the real window
// and handler, and the synchronous repaint of what it drew. Empty cell, taken cell and
// the winning press, each with the computer help off and on.
#include "support/GameWindow.h"
#include "support/IterationTimes.h"

#include "cube/Cells.h"
#include "cube/Lines.h"
#include "cube/Rules.h"

#include <QEvent>
#include <QObject>
#include <QWidget>
#include <algorithm>
#include <random>
#include <vector>

namespace {

enum class PressKind { EmptyCell, TakenCell, WinningPress };

// Counts the paint events of the four layer pictures, to check that a press was repainted.
class LayerPaints : public QObject {
public:
    explicit LayerPaints(TMainWindow& form) {
        for (TImage* layer : {form.Layer1, form.Layer2, form.Layer3, form.Layer4})
            layer->Widget()->installEventFilter(this);
    }
    int Count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++Count;
        return false;
    }
};

// The moves of one game so far, played through the window without being timed.
class Game {
public:
    Game(GameWindow& window, std::mt19937& random) : window(window), random(random) {}

    void Restart() {
        window.Form().StartClick(nullptr);
        RepaintNow();
    }

    // An empty cell where the next piece completes no line; restarts the game when the
    // cube holds none or is mostly full.
    int QuietEmptyCell() {
        for (;;) {
            const CellStates states = Cells();
            std::vector<int> quiet;
            for (int cell = 0; cell < CellCount; ++cell) {
                if (states[cell] != 0) continue;
                CellStates after = states;
                after[cell] = StateOf(window.Form().Play().CurrentGame().ToMove());
                if (FirstCompleteLine(after) < 0) quiet.push_back(cell);
            }
            if (quiet.size() >= 16) return quiet[random() % quiet.size()];
            Restart();
        }
    }

    // A taken cell, after one quiet move if the cube holds none.
    int TakenCell() {
        const CellStates states = Cells();
        std::vector<int> taken;
        for (int cell = 0; cell < CellCount; ++cell)
            if (states[cell] != 0) taken.push_back(cell);
        if (!taken.empty()) return taken[random() % taken.size()];
        const int cell = QuietEmptyCell();
        window.Play(cell);
        return cell;
    }

    // A new game in which player 1 holds three cells of a random line and player 2 three
    // cells off it; the line's fourth cell, on player 1's turn, wins.
    int WinningCell() {
        Restart();
        const auto& line = Lines[random() % Lines.size()].Cells;
        std::vector<int> others;
        for (int cell = 0; cell < CellCount; ++cell)
            if (std::find(line.begin(), line.end(), cell) == line.end()) others.push_back(cell);
        std::shuffle(others.begin(), others.end(), random);
        for (int k = 0; k < 3; ++k) {
            window.Play(line[k]);
            window.Play(others[k]);
        }
        return line[3];
    }

private:
    const CellStates& Cells() const { return window.Form().Play().CurrentGame().Cells(); }

    GameWindow& window;
    std::mt19937& random;
};

// What is timed: the press and the paint of what it drew. Kept a function of its own, so that a
// profiler can count it alone (bench/README.md).
[[gnu::noinline]] void PressAndPaint(const GameWindow& window, int cell) {
    window.Press(cell);
    RepaintNow();
}

void Press(benchmark::State& state, PressKind kind, bool helpOn) {
    GameWindow window;
    std::mt19937 random(20240611);
    Game game(window, random);
    game.Restart();
    if (helpOn) window.Form().HelpOnClick(nullptr);
    LayerPaints paints(window.Form());
    IterationTimes times;
    for (auto _ : state) {
        int cell = 0;
        switch (kind) {
        case PressKind::EmptyCell:
            cell = game.QuietEmptyCell();
            break;
        case PressKind::TakenCell:
            cell = game.TakenCell();
            break;
        case PressKind::WinningPress:
            cell = game.WinningCell();
            break;
        }
        const int paintsBefore = paints.Count;
        const auto start = IterationTimes::Clock::now();
        PressAndPaint(window, cell);
        times.Record(state, start);
        window.Release(cell);
        if (kind != PressKind::TakenCell && paints.Count == paintsBefore) {
            state.SkipWithError("the press was not repainted");
            break;
        }
    }
    times.Report(state);
}

// Every press is timed alone, so the median and the 99th percentile are single presses.
void SinglePresses(benchmark::internal::Benchmark* benchmark) {
    benchmark->UseManualTime()->Iterations(2000)->Unit(benchmark::kMicrosecond);
}

} // namespace

BENCHMARK_CAPTURE(Press, EmptyCellHelpOff, PressKind::EmptyCell, false)
    ->Name("Press/EmptyCell/HelpOff")
    ->Apply(SinglePresses);
BENCHMARK_CAPTURE(Press, EmptyCellHelpOn, PressKind::EmptyCell, true)
    ->Name("Press/EmptyCell/HelpOn")
    ->Apply(SinglePresses);
BENCHMARK_CAPTURE(Press, TakenCellHelpOff, PressKind::TakenCell, false)
    ->Name("Press/TakenCell/HelpOff")
    ->Apply(SinglePresses);
BENCHMARK_CAPTURE(Press, TakenCellHelpOn, PressKind::TakenCell, true)
    ->Name("Press/TakenCell/HelpOn")
    ->Apply(SinglePresses);
BENCHMARK_CAPTURE(Press, WinningPressHelpOff, PressKind::WinningPress, false)
    ->Name("Press/WinningPress/HelpOff")
    ->Apply(SinglePresses);
BENCHMARK_CAPTURE(Press, WinningPressHelpOn, PressKind::WinningPress, true)
    ->Name("Press/WinningPress/HelpOn")
    ->Apply(SinglePresses);
