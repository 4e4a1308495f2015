// SPDX-License-Identifier: GPL-3.0-or-later
// Two programs started in one folder save and load at the same moment, many times: their saves
// take turns, and every pair either of them finds is one that a single save wrote.
#include "ChildProcess.h"
#include "SaveFixture.h"
#include "vcl/Exceptions.h"

#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int Saves = 150;

// The game that process `process` saves the `k`-th time: the options repeat the first three
// cells, so that a pair from two saves shows.
SavedPair GameOf(int process, int k) {
    const std::string digits = {char('0' + process), char('0' + k % 10), char('0' + k / 10 % 10)};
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
