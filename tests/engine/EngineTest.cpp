// The levels of play as the window and the command line use them: what every level always
// does, the same seed giving the same move, the book's move, and searches cut short.
#include "engine/Engine.h"
#include "engine/Threes.h"

#include <atomic>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <thread>
#include <vector>

using namespace engine;

namespace {

// Positions of random games with 4 to 40 pieces in which nobody has a line yet.
std::vector<Position> RandomPositions(int count, std::uint64_t seed) {
    std::mt19937_64 random(seed);
    std::vector<Position> positions;
    while (static_cast<int>(positions.size()) < count) {
        Position position;
        const int pieces = 4 + static_cast<int>(random() % 37);
        for (int k = 0; k < pieces; ++k) {
            int cell;
            do cell = static_cast<int>(random() % CellCount);
            while (!(position.Empty() & CellBit(cell)));
            position = position.Play(cell);
        }
        if (!Winner(position)) positions.push_back(position);
    }
    return positions;
}

std::string Describe(const Position& position, Level level) {
    return std::string(LevelName(level)) + ", player 1 " + std::to_string(position.Cells[0]) +
           ", player 2 " + std::to_string(position.Cells[1]) + ", player " +
           std::to_string(static_cast<int>(position.ToMove) + 1) + " to move";
}

const std::vector<std::string> BookFolders{GLIMMORA_BOOK_FOLDER};

} // namespace

// Every level takes a line it can complete, and otherwise the one cell where the opponent
// would complete a line; it always takes an empty cell.
TEST(Levels, NeverMissAWinInOneAndAlwaysBlockASingleThree) {
    Engine engine(BookFolders);
    int wins = 0, blocks = 0;
    for (const Position& position : RandomPositions(250, 17)) {
        const Threes lines = Threes::Of(position);
        const CellMask own = lines.Completions[static_cast<int>(position.ToMove)];
        const CellMask against = lines.Completions[1 - static_cast<int>(position.ToMove)];
        for (Level level : Levels)
            for (std::uint64_t seed : {1u, 2u}) {
                SCOPED_TRACE(Describe(position, level) + ", seed " + std::to_string(seed));
                const Choice choice = engine.BestMove(position, level, seed);
                ASSERT_GE(choice.Cell, 0);
                ASSERT_TRUE(position.Empty() & CellBit(choice.Cell));
                EXPECT_FALSE(choice.Stopped);
                if (own != 0) {
                    EXPECT_TRUE(CompletesLine(position.Mover() | CellBit(choice.Cell),
                                              position.Waiting(), choice.Cell));
                    EXPECT_EQ(choice.Value, Outcome::Win);
                    ++wins;
                } else if (against != 0 && (against & (against - 1)) == 0) {
                    EXPECT_EQ(CellBit(choice.Cell), against);
                    ++blocks;
                }
            }
    }
    // Both rules are held to many times.
    EXPECT_GT(wins, 100);
    EXPECT_GT(blocks, 100);
}

// The same position, level and seed give the same choice, from any engine; other seeds give
// other games.
TEST(Levels, TheSameSeedGivesTheSameMove) {
    const std::vector<Position> positions = RandomPositions(30, 23);
    Engine first(BookFolders), second(BookFolders);
    int differ = 0;
    for (Level level : Levels)
        for (const Position& position : positions) {
            SCOPED_TRACE(Describe(position, level));
            const Choice a = first.BestMove(position, level, 99);
            // Another question in between leaves nothing behind.
            first.BestMove(positions.front(), level, 5);
            const Choice b = first.BestMove(position, level, 99);
            const Choice c = second.BestMove(position, level, 99);
            EXPECT_EQ(a.Cell, b.Cell);
            EXPECT_EQ(a.Cell, c.Cell);
            EXPECT_EQ(a.Value, c.Value);
            differ += first.BestMove(position, level, 100).Cell != a.Cell;
        }
    EXPECT_GT(differ, 0);
}

// As the first player from the empty cube, Perfect plays the book's opening and knows it
// wins; it keeps knowing so whatever the reply.
TEST(Levels, PerfectPlaysTheBookAsTheFirstPlayer) {
    Engine engine(BookFolders);
    ASSERT_TRUE(engine.HasBook());
    const Choice opening = engine.BestMove(Position{}, Level::Perfect, 1);
    EXPECT_EQ(opening.Value, Outcome::Win);
    const Position opened = Position{}.Play(opening.Cell);
    for (CellMask replies = opened.Empty(); replies != 0; replies &= replies - 1) {
        const Position position = opened.Play(__builtin_ctzll(replies));
        const Choice choice = engine.BestMove(position, Level::Perfect, 1);
        EXPECT_EQ(choice.Value, Outcome::Win) << "reply " << __builtin_ctzll(replies);
        EXPECT_TRUE(position.Empty() & CellBit(choice.Cell));
    }
}

// Without a book Perfect still plays, and cannot claim the win of the opening.
TEST(Levels, PerfectPlaysWithoutABook) {
    Engine engine({"no such folder"});
    EXPECT_FALSE(engine.HasBook());
    const Choice opening = engine.BestMove(Position{}, Level::Perfect, 1);
    EXPECT_GE(opening.Cell, 0);
    EXPECT_EQ(opening.Value, Outcome::Unknown);
}

// A search told to stop, by its flag or by a deadline already past, gives a legal move at
// once and says that it stopped; Perfect as the first player looks at neither.
TEST(Levels, StopAtTheFlagOrTheDeadline) {
    Engine engine(BookFolders);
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
    const std::vector<Position> positions = RandomPositions(12, 31);
    Engine alone(BookFolders), shared(BookFolders);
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
