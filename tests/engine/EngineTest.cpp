// SPDX-License-Identifier: GPL-3.0-or-later
// The levels of play as the window and the command line use them: what every level always
// does, the same seed giving the same move, the book's move, and searches cut short.
#include "engine/Engine.h"
#include "RandomGames.h"
#include "ShippedBook.h"
#include "engine/ProofSearch.h"
#include "engine/Threes.h"

#include <atomic>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <thread>
#include <vector>

using namespace engine;

namespace {

std::string Describe(const Position& position, Level level) {
    return std::string(LevelName(level)) + ", player 1 " + std::to_string(position.Cells[0]) +
           ", player 2 " + std::to_string(position.Cells[1]) + ", player " +
           std::to_string(static_cast<int>(position.ToMove) + 1) + " to move";
}

// Perfect's tables in the tests.
constexpr std::size_t SmallTables = 8 << 20;

} // namespace

// Every level takes a line it can complete, and otherwise the one cell where the opponent
// would complete a line; it always takes an empty cell.
TEST(Levels, NeverMissAWinInOneAndAlwaysBlockASingleThree) {
    Engine engine(ShippedBook());
    // Positions with a line to complete, and positions with only the opponent's three.
    std::vector<Position> wins, blocks;
    for (const Position& position : RandomPositions(2000, 4, 40, 17)) {
        const Threes lines = Threes::Of(position);
        const CellMask against = lines.Completions[1 - static_cast<int>(position.ToMove)];
        if (lines.Completions[static_cast<int>(position.ToMove)] != 0) {
            if (wins.size() < 60) wins.push_back(position);
        } else if (Single(against) && blocks.size() < 60) {
            blocks.push_back(position);
        }
    }
    ASSERT_EQ(wins.size(), 60u);
    ASSERT_EQ(blocks.size(), 60u);
    for (Level level : Levels)
        for (std::uint64_t seed : {1u, 2u}) {
            for (const Position& position : wins) {
                SCOPED_TRACE(Describe(position, level) + ", seed " + std::to_string(seed));
                const Choice choice = engine.BestMove(position, level, seed);
                ASSERT_GE(choice.Cell, 0);
                ASSERT_TRUE(position.Empty() & CellBit(choice.Cell));
                EXPECT_TRUE(CompletesLine(position.Mover() | CellBit(choice.Cell),
                                          position.Waiting(), choice.Cell));
                EXPECT_EQ(choice.Value, Outcome::Win);
            }
            for (const Position& position : blocks) {
                SCOPED_TRACE(Describe(position, level) + ", seed " + std::to_string(seed));
                const Choice choice = engine.BestMove(position, level, seed);
                EXPECT_FALSE(choice.Stopped);
                EXPECT_EQ(CellBit(choice.Cell),
                          Threes::Of(position).Completions[1 - static_cast<int>(position.ToMove)]);
            }
        }
}

// The same position, level and seed give the same choice, from any engine; other seeds give
// other games. Below Perfect another question in between leaves nothing behind; Perfect, which
// keeps what it proved for its next move, answers as a new engine once told to forget.
TEST(Levels, TheSameSeedGivesTheSameMove) {
    Engine first(ShippedBook(), SmallTables), second(ShippedBook(), SmallTables);
    const Position other = RandomPositions(1, 20, 20, 7).front();
    int differ = 0;
    for (Level level : Levels)
        // Perfect's searches of a game's first moves take long: it is asked later ones.
        for (const Position& position :
             RandomPositions(30, level == Level::Perfect ? 12 : 4, 40, 23)) {
            SCOPED_TRACE(Describe(position, level));
            first.Forget();
            second.Forget();
            const Choice a = first.BestMove(position, level, 99);
            first.BestMove(other, level, 5);
            if (level == Level::Perfect) first.Forget();
            const Choice b = first.BestMove(position, level, 99);
            const Choice c = second.BestMove(position, level, 99);
            EXPECT_EQ(a.Cell, b.Cell);
            EXPECT_EQ(a.Cell, c.Cell);
            EXPECT_EQ(a.Value, c.Value);
            first.Forget();
            differ += first.BestMove(position, level, 100).Cell != a.Cell;
        }
    EXPECT_GT(differ, 0);
}

// Where a proof search within its budget finds a win for the player to move, off the book,
// Perfect says so and goes on to win, against Strong and against any move, as either player.
TEST(Levels, PerfectWinsWhatItProves) {
    std::vector<Position> proved;
    ThreatSearch threats(BookThreatBudget);
    for (const Position& position : RandomPositions(400, 10, 24, 41)) {
        const Threes lines = Threes::Of(position);
        if (lines.Completions[1 - static_cast<int>(position.ToMove)] != 0 ||
            threats.WinningMove(position, lines))
            continue;
        ProofSearch search(SmallTables / 2, {});
        if (search.Prove(position, position.ToMove, 20'000) == Outcome::Win)
            proved.push_back(position);
        if (proved.size() == 12) break;
    }
    ASSERT_EQ(proved.size(), 12u);
    Engine perfect(ShippedBook(), SmallTables), strong(ShippedBook(), SmallTables);
    std::mt19937_64 random(8);
    int seconds = 0;
    for (const Position& start : proved)
        for (const bool againstStrong : {true, false}) {
            SCOPED_TRACE(Describe(start, Level::Perfect) +
                         (againstStrong ? " against strong" : " against any move"));
            const Player winner = start.ToMove;
            seconds += winner == Player::Second;
            perfect.Forget();
            Position position = start;
            bool first = true;
            while (!Winner(position) && position.Empty() != 0) {
                int cell;
                if (position.ToMove == winner) {
                    const Choice choice = perfect.BestMove(position, Level::Perfect, 1);
                    if (first) {
                        EXPECT_EQ(choice.Value, Outcome::Win);
                    }
                    first = false;
                    cell = choice.Cell;
                } else if (againstStrong) {
                    cell = strong.BestMove(position, Level::Strong, 2).Cell;
                } else {
                    do cell = static_cast<int>(random() % CellCount);
                    while (!(position.Empty() & CellBit(cell)));
                }
                position = position.Play(cell);
            }
            EXPECT_EQ(Winner(position), winner);
        }
    EXPECT_GT(seconds, 0);
}

// As the first player from the empty cube, Perfect plays the book's opening and knows it
// wins; it keeps knowing so whatever the reply.
TEST(Levels, PerfectPlaysTheBookAsTheFirstPlayer) {
    Engine engine(ShippedBook());
    ASSERT_TRUE(engine.HasBook());
    const Choice opening = engine.BestMove(Position{}, Level::Perfect, 1);
    EXPECT_EQ(opening.Value, Outcome::Win);
    const Position opened = Position{}.Play(opening.Cell);
    for (CellMask replies = opened.Empty(); replies != 0; replies &= replies - 1) {
        const Position position = opened.Play(First(replies));
        const Choice choice = engine.BestMove(position, Level::Perfect, 1);
        EXPECT_EQ(choice.Value, Outcome::Win) << "reply " << First(replies);
        EXPECT_TRUE(position.Empty() & CellBit(choice.Cell));
    }
}

// Without a book Perfect still plays, and cannot claim the win of the opening.
TEST(Levels, PerfectPlaysWithoutABook) {
    Engine engine({}, SmallTables);
    EXPECT_FALSE(engine.HasBook());
    const Choice opening = engine.BestMove(Position{}, Level::Perfect, 1);
    EXPECT_GE(opening.Cell, 0);
    EXPECT_EQ(opening.Value, Outcome::Unknown);
}

// The book comes from its source once, when a move first needs it (Perfect as the first
// player); a file the source found but could not read, or whose bytes are no book, is a fault
// the engine tells once, and it plays on without the book.
TEST(Levels, TakeTheBookFromItsSourceOnceAndTellItsFaultOnce) {
    const struct {
        const char* what;
        BookFile file;
        std::optional<BookFault> fault;
    } cases[] = {
        {"no book anywhere", {}, std::nullopt},
        {"a file that cannot be read",
         {"folder/glimmora.book", std::nullopt, "not a regular file"},
         BookFault{"folder/glimmora.book", false, "not a regular file"}},
        {"a file of no book",
         {"folder/glimmora.book", "GLMBOOK1", {}},
         BookFault{"folder/glimmora.book", true,
                   "it is 8 bytes long, shorter than a book's header"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        int asked = 0;
        Engine engine(
            [&] {
                ++asked;
                return c.file;
            },
            SmallTables);
        EXPECT_FALSE(engine.TakeBookFault().has_value());
        engine.BestMove(Position{}, Level::Strong, 1);
        engine.BestMove(Position{}.Play(0), Level::Perfect, 1);
        EXPECT_EQ(asked, 0) << "no move needed the book yet";
        EXPECT_FALSE(engine.TakeBookFault().has_value());

        const Choice opening = engine.BestMove(Position{}, Level::Perfect, 1);
        EXPECT_GE(opening.Cell, 0);
        EXPECT_EQ(opening.Value, Outcome::Unknown);
        EXPECT_EQ(asked, 1);
        const std::optional<BookFault> fault = engine.TakeBookFault();
        ASSERT_EQ(fault.has_value(), c.fault.has_value());
        if (fault) {
            EXPECT_EQ(fault->Path, c.fault->Path);
            EXPECT_EQ(fault->Damaged, c.fault->Damaged);
            EXPECT_EQ(fault->Reason, c.fault->Reason);
        }
        EXPECT_FALSE(engine.TakeBookFault().has_value());
        EXPECT_FALSE(engine.HasBook());
        engine.BestMove(Position{}.Play(0).Play(21), Level::Perfect, 1);
        EXPECT_EQ(asked, 1);
        EXPECT_FALSE(engine.TakeBookFault().has_value());
    }
}

// A search told to stop, by its flag or by a deadline already past, gives a legal move at
// once and says that it stopped; Perfect as the first player looks at neither.
TEST(Levels, StopAtTheFlagOrTheDeadline) {
    Engine engine(ShippedBook());
    Position position;
    for (int cell : {0, 21, 42, 3, 12}) position = position.Play(cell);
    const std::atomic<bool> raised{true};
    const Stop flag{&raised};
    const Stop late{nullptr, Stop::Clock::now()};
    for (const Stop& stop : {flag, late}) {
        const Choice choice = engine.BestMove(position, Level::Strong, 1, stop);
        EXPECT_TRUE(choice.Stopped);
        EXPECT_TRUE(position.Empty() & CellBit(choice.Cell));
        const Choice perfect =
            engine.BestMove(Position{}.Play(0).Play(21), Level::Perfect, 1, stop);
        EXPECT_FALSE(perfect.Stopped);
        EXPECT_EQ(perfect.Value, Outcome::Win);
    }
}

// Two threads asking one engine at once get the answers they would get one after the other.
TEST(Levels, OneSearchAtATime) {
    const std::vector<Position> positions = RandomPositions(12, 4, 40, 31);
    Engine alone(ShippedBook()), shared(ShippedBook());
    std::vector<int> expected, answers(positions.size() * 2);
    for (const Position& position : positions)
        expected.push_back(alone.BestMove(position, Level::Strong, 3).Cell);
    auto ask = [&](std::size_t offset) {
        for (std::size_t i = 0; i < positions.size(); ++i)
            answers[offset + i] = shared.BestMove(positions[i], Level::Strong, 3).Cell;
    };
    std::thread one(ask, 0), two(ask, positions.size());
    one.join();
    two.join();
    for (std::size_t i = 0; i < positions.size(); ++i) {
        EXPECT_EQ(answers[i], expected[i]);
        EXPECT_EQ(answers[positions.size() + i], expected[i]);
    }
}

// The levels' names, weakest first, name their levels; no other name does.
TEST(Levels, AreKnownByTheirNames) {
    std::vector<std::string> names;
    for (Level level : Levels) {
        names.emplace_back(LevelName(level));
        EXPECT_EQ(LevelNamed(LevelName(level)), level);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"beginner", "good", "strong", "perfect"}));
    for (const char* name : {"", "Perfect", "master", "perfect "})
        EXPECT_FALSE(LevelNamed(name).has_value()) << name;
}
