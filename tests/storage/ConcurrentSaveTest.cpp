// SPDX-License-Identifier: GPL-3.0-or-later
// Programs started in one folder save and load at the same moment, many times: their saves
// take turns, and every pair any of them finds is one that a single save wrote.
#include "ChildProcess.h"
#include "FailingDisk.h"
#include "SaveFixture.h"
#include "vcl/Exceptions.h"

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <iostream>
#include <map>
#include <random>
#include <sstream>
#include <thread>
#include <vector>

namespace {

constexpr int Saves = 150;

// The game that process `process` saves the `k`-th time: the options repeat the first three
// cells, so that a pair from two saves shows. The two colours differ, as in every save.
SavedPair GameOf(int process, int k) {
    const std::string digits = {char('0' + k % 10), char('0' + (k + process) % 10),
                                char('0' + k / 10 % 10)};
    return {digits, digits + std::string(61, '0')};
}

bool OneSave(const SavedPair& pair) {
    return pair.Options.size() == 3 && pair.Cells.size() == 64 &&
           pair.Cells.substr(0, 3) == pair.Options;
}

using TwoWindows = SaveFixture;

} // namespace

// Each process saves its own games and loads after each save. A save may find the folder busy
// for longer than it waits (the error box says so); no save or load ever sees or leaves a
// mixed pair, and the folder ends with one pair and nothing else.
TEST_F(TwoWindows, SavingInOneFolderNeverMixesThePair) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    auto saver = [this, &ready](int process) {
        return [this, &ready, process] {
            // Both start together.
            ::close(ready[1]);
            char go;
            if (::read(ready[0], &go, 1) != 0) return std::string("no start");
            int saved = 0;
            for (int k = 0; k < Saves; ++k) {
                try {
                    Save(GameOf(process, k));
                    ++saved;
                } catch (const EFCreateError& error) {
                    if (std::string(error.what()).find("under way") == std::string::npos)
                        return std::string("save failed: ") + error.what();
                }
                try {
                    const std::optional<SavedPair> loaded = Load();
                    if (!loaded || !OneSave(*loaded))
                        return "loaded a mixed pair: " + (loaded ? loaded->Options : "none");
                } catch (const EFOpenError& error) {
                    if (std::string(error.what()).find("under way") == std::string::npos)
                        return std::string("load failed: ") + error.what();
                }
            }
            return saved > 0 ? std::string() : std::string("no save got the folder");
        };
    };
    ChildProcess first(saver(1)), second(saver(2));
    ::close(ready[0]);
    ::close(ready[1]);
    for (ChildProcess* child : {&first, &second}) {
        const ChildEnd end = child->Wait();
        EXPECT_EQ(end.Signal, 0);
        EXPECT_EQ(end.Report, "");
    }
    const SavedPair last = OnDisk();
    EXPECT_TRUE(OneSave(last)) << last.Options << " beside " << last.Cells;
    EXPECT_EQ(InFolder().size(), 2u);
}

namespace {

constexpr int Windows = 3;
// Each window's saves, and as many loads, in a random order.
constexpr int Commands = 1000;
// Past this a window stops where it is, so that the soak keeps within its time on a slow disk
// (and within the guard of a child process).
constexpr auto Bound = std::chrono::seconds(25);

// The game of save k of window w (window 0's is the pair laid out before they start): every
// cell names the save, and the options repeat part of it, so that a torn file or a pair of two
// saves shows.
SavedPair Numbered(int window, int k) {
    const std::string id = {char('0' + window), char('0' + k / 100 % 10), char('0' + k / 10 % 10),
                            char('0' + k % 10)};
    std::string cells;
    for (int group = 0; group < 16; ++group) cells += id;
    // The last two digits of k and the window, in two colours that differ, as in every save.
    const std::string options = {id[3], char('0' + (k % 10 + 1 + window) % 10), id[2]};
    return {options, cells};
}

// The save a pair is, (window, k); nothing for a pair that no save wrote.
std::optional<std::pair<int, int>> SaveOf(const SavedPair& pair) {
    if (pair.Cells.size() != 64) return std::nullopt;
    const int window = pair.Cells[0] - '0';
    const int k = std::atoi(pair.Cells.substr(1, 3).c_str());
    if (window < 0 || window > Windows || k < 0 || k >= Commands || Numbered(window, k) != pair)
        return std::nullopt;
    return std::pair(window, k);
}

// One window's commands as it met them, in order.
struct Command {
    // 'S' a save (of the window's k-th game), 'L' a load; 'E' what should not happen.
    char Kind;
    // The save the load read, or the one this save wrote.
    int Window = 0, K = 0;
    // The folder was busy for longer than the command waits.
    bool Busy = false;
    std::string Failure;
};

std::string Text(const Command& c) {
    std::ostringstream text;
    text << c.Kind << ' ' << c.Window << ' ' << c.K << ' ' << c.Busy << ' ' << c.Failure << '\n';
    return text.str();
}

std::vector<Command> CommandsOf(const std::string& report) {
    std::vector<Command> commands;
    std::istringstream lines(report);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        Command& c = commands.emplace_back();
        fields >> c.Kind >> c.Window >> c.K >> c.Busy >> std::ws;
        std::getline(fields, c.Failure);
    }
    return commands;
}

// How many files the process has open.
std::size_t OpenFiles() {
    return Entries("/proc/self/fd").size();
}

bool Busy(const Exception& error) {
    return std::string(error.what()).find("under way") != std::string::npos;
}

class ThreeWindows : public SaveFixture {
protected:
    // What window w meets, in a child process once `start` closes: its saves and as many loads
    // in a random order, with random pauses between the commands and before each call of a save
    // that changes the folder.
    std::string Soak(int w, unsigned seed, int start) {
        std::mt19937 random(seed + static_cast<unsigned>(w));
        auto pause = [&random](unsigned most) {
            std::this_thread::sleep_for(std::chrono::microseconds(random() % (most + 1)));
        };
        SetCallHook([&random, &pause](const TCallSite& site) {
            if (ChangesFolder(site) && random() % 2) pause(200);
            return 0;
        });
        char go;
        if (::read(start, &go, 1) != 0) return Text({'E', 0, 0, false, "no start"});
        std::string report;
        const std::size_t open = OpenFiles();
        const auto end = std::chrono::steady_clock::now() + Bound;
        for (int saves = 0, loads = 0;
             (saves < Commands || loads < Commands) && std::chrono::steady_clock::now() < end;
             pause(1000)) {
            if (loads == Commands || (saves < Commands && random() % 2)) {
                report += Text(SaveOnce(w, saves++));
            } else {
                report += Text(LoadOnce());
                ++loads;
            }
        }
        // A window that saves all day must not run out of files.
        if (OpenFiles() != open) report += Text({'E', w, 0, false, "files left open"});
        return report;
    }

    Command SaveOnce(int w, int k) {
        try {
            Save(Numbered(w, k));
            return {'S', w, k, false, {}};
        } catch (const EFCreateError& error) {
            if (Busy(error)) return {'S', w, k, true, {}};
            return {'E', w, k, false, error.what()};
        }
    }

    Command LoadOnce() const {
        try {
            const std::optional<SavedPair> loaded = Load();
            if (!loaded) return {'E', 0, 0, false, "found no saved game"};
            const std::optional<std::pair<int, int>> save = SaveOf(*loaded);
            if (!save)
                return {'E', 0, 0, false, "loaded " + loaded->Options + " beside " + loaded->Cells};
            return {'L', save->first, save->second, false, {}};
        } catch (const EFOpenError& error) {
            if (Busy(error)) return {'L', 0, 0, true, {}};
            return {'E', 0, 0, false, error.what()};
        }
    }
};

} // namespace

// Three windows in one folder each save and load a thousand times, in a random order. None
// dies or leaves a file open; a command may find the folder busy for longer than it waits
// (the error box says so), nothing else fails; every load reads one whole save that went
// through, never an older one of a window than this window read or wrote before it; the
// folder ends with the last save of one window and nothing else.
TEST_F(ThreeWindows, RandomSavesAndLoadsAlwaysReadOneWholeSave) {
    const unsigned seed = std::random_device()();
    SCOPED_TRACE("seed " + std::to_string(seed));
    Put(Numbered(0, 0));
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    std::vector<std::unique_ptr<ChildProcess>> children;
    for (int w = 1; w <= Windows; ++w)
        children.push_back(std::make_unique<ChildProcess>([this, &ready, seed, w] {
            ::close(ready[1]);
            return Soak(w, seed, ready[0]);
        }));
    ::close(ready[0]);
    const auto start = std::chrono::steady_clock::now();
    ::close(ready[1]);
    std::vector<std::vector<Command>> met;
    for (const auto& child : children) {
        const ChildEnd end = child->Wait();
        EXPECT_EQ(end.Signal, 0) << strsignal(end.Signal);
        EXPECT_EQ(end.Status, 0);
        met.push_back(CommandsOf(end.Report));
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    // The saves that went through, of each window.
    std::map<int, std::vector<int>> saved{{0, {0}}};
    for (const std::vector<Command>& commands : met)
        for (const Command& c : commands)
            if (c.Kind == 'S' && !c.Busy) saved[c.Window].push_back(c.K);
    int saves = 0, loads = 0, busy = 0;
    for (int w = 1; w <= Windows; ++w) {
        SCOPED_TRACE("window " + std::to_string(w));
        // The latest save of each window that this one has read or written.
        std::map<int, int> latest;
        int windowSaves = 0, windowLoads = 0;
        for (const Command& c : met[w - 1]) {
            ASSERT_NE(c.Kind, 'E') << c.Failure;
            busy += c.Busy;
            if (c.Busy) continue;
            if (c.Kind == 'S') {
                ++windowSaves;
                latest[w] = c.K;
                continue;
            }
            ++windowLoads;
            const std::vector<int>& of = saved[c.Window];
            EXPECT_NE(std::find(of.begin(), of.end(), c.K), of.end())
                << "read save " << c.K << " of window " << c.Window << ", which never went through";
            if (latest.count(c.Window)) {
                EXPECT_GE(c.K, latest[c.Window]) << "an older save of window " << c.Window;
            }
            latest[c.Window] = c.K;
        }
        EXPECT_GT(windowSaves, 0) << "no save got the folder";
        EXPECT_GT(windowLoads, 0) << "no load got the folder";
        saves += windowSaves;
        loads += windowLoads;
    }
    const std::optional<std::pair<int, int>> last = SaveOf(OnDisk());
    ASSERT_TRUE(last) << OnDisk().Options << " beside " << OnDisk().Cells;
    EXPECT_EQ(last->second, saved[last->first].back());
    EXPECT_EQ(InFolder().size(), 2u);
    std::cout << Windows << " windows: " << saves << " saves and " << loads << " loads, " << busy
              << " finding the folder busy, in " << seconds << " s\n";
}
