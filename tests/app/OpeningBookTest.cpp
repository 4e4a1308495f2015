// SPDX-License-Identifier: GPL-3.0-or-later
// The opening book in the real window with the real engine: whatever lies in the working
// folder under the book's name, the computer moves, the player is told once what is wrong
// with it, and Quit returns.
#include "BookClaiming.h"
#include "QuestionAnswer.h"
#include "Watchdog.h"
#include "WindowFixture.h"
#include "cube/Cells.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <functional>

namespace {

struct Obstacle {
    const char* Name;
    // Puts it into the working folder under the book's name.
    std::function<void(const WorkingFolder&)> Put;
    // Why the book is not used, as the error box says.
    std::string Reason;
};

void PrintTo(const Obstacle& obstacle, std::ostream* out) {
    *out << obstacle.Name;
}

const Obstacle Obstacles[] = {
    {"Pipe",
     [](const WorkingFolder& folder) {
         ASSERT_EQ(::mkfifo(QFile::encodeName(folder.Path("glimmora.book")).constData(), 0644), 0);
     },
     "cannot be read: not a regular file"},
    {"Folder",
     [](const WorkingFolder& folder) { ASSERT_TRUE(QDir().mkdir(folder.Path("glimmora.book"))); },
     "cannot be read: Is a directory"},
    {"CountTheFileCannotHold",
     [](const WorkingFolder& folder) { folder.Write("glimmora.book", BookClaiming(0xFFFFFFFF)); },
     "is damaged: it counts 4294967295 entries in 2 bytes"},
    {"QuarterOfThatCount",
     [](const WorkingFolder& folder) { folder.Write("glimmora.book", BookClaiming(0x40000000)); },
     "is damaged: it counts 1073741824 entries in 2 bytes"},
    {"LastByteCut",
     [](const WorkingFolder& folder) {
         QFile shipped(QDir(PicturesFolder()).filePath("glimmora.book"));
         ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
         const QByteArray bytes = shipped.readAll();
         folder.Write("glimmora.book", bytes.chopped(1).toStdString());
     },
     "is damaged: its checksum does not match its entries"},
};

class UnusableBook : public WindowFixture, public ::testing::WithParamInterface<Obstacle> {
protected:
    void SetUp() override {
        createInSetUp = false;
        realEngine = true;
        WindowFixture::SetUp();
        GetParam().Put(folder);
        CreateWindow();
    }

    // The window and its worker gone, as the program ends after Quit; under the guard, which
    // fails the run should they never end.
    void TearDown() override {
        WindowFixture::TearDown();
        guard.reset();
    }

    // Waits, handling events, until the computer has no move to come. Perfect without its
    // book thinks for real in the first moves, for many times longer in the sanitizer build.
    static bool Settled() {
        return QTest::qWaitFor([] { return !MainWindow->Play().ComputerThinking(); }, 60000);
    }

    static int Pieces(int state) {
        const CellStates cells = TheGame().Cells();
        return static_cast<int>(std::count(cells.begin(), cells.end(), state));
    }

    // The person takes the last empty cell.
    void PressLastEmpty() {
        const CellStates cells = TheGame().Cells();
        PressCentre(
            static_cast<int>(std::find(cells.rbegin(), cells.rend(), 0).base() - cells.begin()) -
            1);
    }

    std::optional<Watchdog> guard{std::in_place, std::chrono::seconds(240),
                                  "a game with an unusable opening book"};
};

} // namespace

// Perfect as player 1 needs the book from its first move: the computer moves all the same,
// the error box names the file and says why once, the game goes on, and Quit returns at once.
TEST_P(UnusableBook, TheComputerPlaysOnWithoutItAndSaysWhyOnce) {
    MainWindow->StrengthItems.back()->Click();
    MainWindow->PlayersComputer1->Click();
    Click(MainWindow->Start);
    const bool moved = Settled();
    EXPECT_TRUE(moved) << "the computer never moved";
    if (moved) {
        EXPECT_EQ(Pieces(1), 1);
        EXPECT_EQ(errors, std::vector<std::string>{"The opening book \"./glimmora.book\" " +
                                                   GetParam().Reason +
                                                   "; the computer plays on without it."});
        for (int move = 0; move < 3; ++move) {
            PressLastEmpty();
            ASSERT_TRUE(Settled()) << "the computer stopped moving";
        }
        EXPECT_EQ(Pieces(-1), 3);
        EXPECT_EQ(Pieces(1), 4);
        EXPECT_EQ(errors.size(), 1u);
        // The computer's next move under way.
        PressLastEmpty();
    }
    // Quit: the window and its worker end at once, whatever the worker is doing.
    const Watchdog quit(std::chrono::seconds(5), "Quit");
    const QuestionAnswer answer("Quit without saving");
    Click(MainWindow->Quit);
    application.reset();
}

// As player 2 the computer never needs the book: nothing is said about it.
TEST_P(UnusableBook, IsNeverMentionedWhereNoMoveNeedsIt) {
    MainWindow->StrengthItems.back()->Click();
    MainWindow->PlayersComputer2->Click();
    Click(MainWindow->Start);
    for (int cell : {63, 62, 61}) {
        if (TheGame().Cells()[cell] != 0) continue;
        PressCentre(cell);
        ASSERT_TRUE(Settled()) << "the computer never moved";
    }
    EXPECT_EQ(Pieces(-1), Pieces(1));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

INSTANTIATE_TEST_SUITE_P(InTheWorkingFolder, UnusableBook, ::testing::ValuesIn(Obstacles),
                         [](const auto& info) { return std::string(info.param.Name); });
