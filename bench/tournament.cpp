// SPDX-License-Identifier: GPL-3.0-or-later
// The levels' tournament, in three parts. The ladder: every level against every other and
// against two players outside the ladder, a random one (any empty cell) and a greedy one (a
// line it can complete, else the opponent's three to block, else the most promising cell),
// each side first in half the games of a pairing, openings varied by the seed. Perfect first
// after every opening: player 1's first move on every cell in turn and a random reply, then
// Perfect plays player 1 against every other player. Perfect second: Strong and Good as
// player 1 against Perfect, and against Strong, as player 2. Prints the tables of results,
// the checks, and the Perfect level's move times.
//
//   tournament [--games N] [--openings N] [--seconds N] [--seed S] [--jobs N] [--pair A,B]
//
// N games per pairing of the ladder (default 200), of each pairing after every opening and of
// each pairing of Perfect second (default: as many as the ladder; 0 leaves a part out);
// N threads (default one per core). --pair plays one pairing of the ladder alone, for example
// --pair strong,perfect, and leaves the other parts out unless they are asked for. The
// Perfect level's move times are the processor time of each move on its thread.
#include "ShippedBook.h"
#include "engine/Engine.h"
#include "engine/Promise.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <thread>
#include <vector>

using namespace engine;

namespace {

// The players: the random and the greedy player, then the levels weakest first.
enum Named { Random, Greedy, FirstLevel };
constexpr int PlayerCount = FirstLevel + static_cast<int>(Levels.size());
constexpr int PerfectPlayer = PlayerCount - 1, StrongPlayer = PerfectPlayer - 1,
              GoodPlayer = StrongPlayer - 1;

std::string PlayerName(int player) {
    if (player == Random) return "random";
    if (player == Greedy) return "greedy";
    return std::string(LevelName(Levels[player - FirstLevel]));
}

enum class Part { Ladder, Openings, Second };

struct Game {
    Part Of;
    int First, Second;
    std::uint64_t Seed;
    // Player 1's first move and player 2's reply, when the game starts with them.
    int Opening = -1;
    // 1 or 2 for the winner, 0 for a draw.
    int Winner = 0;
    // Whether Perfect as player 2 said it had proved its win at one of its moves.
    bool PerfectClaimed = false;
};

struct Times {
    std::vector<double> First, Second;
};

// The processor time of this thread: a move's time on its core, whatever else the machine
// runs meanwhile.
double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

std::uint64_t Mix(std::uint64_t x) {
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9u;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBu;
    return x ^ (x >> 31);
}

int RandomMove(const Position& position, std::uint64_t& random) {
    const CellMask empty = position.Empty();
    return NthCell(empty, static_cast<int>((random = Mix(random)) % Count(empty)));
}

int GreedyMove(const Position& position, std::uint64_t& random) {
    if (const CellMask wins = WinningCells(position.Mover(), position.Waiting()))
        return First(wins);
    if (const CellMask blocks = WinningCells(position.Waiting(), position.Mover()))
        return First(blocks);
    const std::vector<Ranked> ranked = RankedByPromise(position, position.Empty());
    int best = 1;
    while (best < static_cast<int>(ranked.size()) && ranked[best].Score == ranked[0].Score) ++best;
    return ranked[(random = Mix(random)) % static_cast<std::uint64_t>(best)].Cell;
}

void Play(Game& game, Engine& engine, Times& perfect) {
    engine.Forget();
    Position position;
    std::uint64_t random = Mix(game.Seed);
    for (int ply = 0; ply < CellCount; ++ply) {
        const bool firstToMove = position.ToMove == Player::First;
        const int player = firstToMove ? game.First : game.Second;
        int cell;
        if (game.Opening >= 0 && ply == 0) {
            cell = game.Opening;
        } else if (game.Opening >= 0 && ply == 1) {
            cell = RandomMove(position, random);
        } else if (player == Random) {
            cell = RandomMove(position, random);
        } else if (player == Greedy) {
            cell = GreedyMove(position, random);
        } else {
            const Level level = Levels[player - FirstLevel];
            const double start = ThreadMilliseconds();
            const Choice choice =
                engine.BestMove(position, level, game.Seed * 2 + (firstToMove ? 0 : 1));
            const double ms = ThreadMilliseconds() - start;
            cell = choice.Cell;
            if (level == Level::Perfect) {
                (firstToMove ? perfect.First : perfect.Second).push_back(ms);
                if (!firstToMove && choice.Value == Outcome::Win) game.PerfectClaimed = true;
            }
        }
        if (cell < 0 || !(position.Empty() & CellBit(cell))) {
            std::fprintf(stderr, "%s played an illegal move\n", PlayerName(player).c_str());
            std::exit(1);
        }
        position = position.Play(cell);
        if (CompletesLine(position.Waiting(), position.Mover(), cell)) {
            game.Winner = firstToMove ? 1 : 2;
            return;
        }
    }
}

double Quantile(std::vector<double> values, double q) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(q * static_cast<double>(values.size() - 1))];
}

constexpr double Z95 = 1.959964;

// The 95 % interval of a proportion (Wilson's), in percent.
std::pair<double, double> Interval(int won, int of) {
    if (of == 0) return {0, 0};
    const double n = of, p = won / n, z2 = Z95 * Z95;
    const double centre = (p + z2 / (2 * n)) / (1 + z2 / n);
    const double half = Z95 * std::sqrt(p * (1 - p) / n + z2 / (4 * n * n)) / (1 + z2 / n);
    return {100 * (centre - half), 100 * (centre + half)};
}

struct Options {
    int Games = 200, Openings = -1, Seconds = -1;
    std::uint64_t Seed = 1;
    unsigned Jobs = std::max(1u, std::thread::hardware_concurrency());
    int OnlyA = -1, OnlyB = -1;
};

bool ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; i += 2) {
        if (i + 1 >= argc) return false;
        const std::string arg = argv[i], value = argv[i + 1];
        if (arg == "--pair") {
            const std::size_t comma = value.find(',');
            for (int p = 0; p < PlayerCount; ++p) {
                if (value.substr(0, comma) == PlayerName(p)) options.OnlyA = p;
                if (comma != std::string::npos && value.substr(comma + 1) == PlayerName(p))
                    options.OnlyB = p;
            }
            if (options.OnlyA < 0 || options.OnlyB < 0) return false;
        } else if (arg == "--games") {
            options.Games = std::max(2, std::atoi(value.c_str()));
        } else if (arg == "--openings") {
            options.Openings = std::max(0, std::atoi(value.c_str()));
        } else if (arg == "--seconds") {
            options.Seconds = std::max(0, std::atoi(value.c_str()));
        } else if (arg == "--seed") {
            options.Seed = std::strtoull(value.c_str(), nullptr, 10);
        } else if (arg == "--jobs") {
            options.Jobs = static_cast<unsigned>(std::max(1, std::atoi(value.c_str())));
        } else {
            return false;
        }
    }
    const int others = options.OnlyA >= 0 ? 0 : options.Games;
    if (options.Openings < 0) options.Openings = others;
    if (options.Seconds < 0) options.Seconds = others;
    return true;
}

std::vector<Game> Schedule(const Options& options) {
    std::vector<Game> all;
    auto add = [&](Part part, int first, int second, int opening = -1) {
        all.push_back({part, first, second, options.Seed * 1'000'003 + all.size(), opening});
    };
    for (int a = 0; a < PlayerCount; ++a)
        for (int b = a + 1; b < PlayerCount; ++b)
            for (int g = 0; g < options.Games; ++g) {
                if (options.OnlyA >= 0 && !((a == options.OnlyA && b == options.OnlyB) ||
                                            (a == options.OnlyB && b == options.OnlyA)))
                    continue;
                const bool swap = g % 2 == 1;
                add(Part::Ladder, swap ? b : a, swap ? a : b);
            }
    for (int b = 0; b < PlayerCount; ++b)
        for (int g = 0; g < options.Openings; ++g) add(Part::Openings, PerfectPlayer, b, g % 64);
    for (int a : {StrongPlayer, GoodPlayer})
        for (int b : {PerfectPlayer, StrongPlayer})
            for (int g = 0; g < options.Seconds; ++g) add(Part::Second, a, b);
    return all;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::fprintf(stderr, "usage: tournament [--games N] [--openings N] [--seconds N] "
                             "[--seed S] [--jobs N] [--pair A,B] (A, B: random, greedy or a "
                             "level)\n");
        return 2;
    }
    std::vector<Game> all = Schedule(options);
    // The longest games first, so that the threads end together: Perfect second thinks most.
    std::stable_sort(all.begin(), all.end(), [](const Game& a, const Game& b) {
        return (a.Second == PerfectPlayer) > (b.Second == PerfectPlayer);
    });
    std::atomic<std::size_t> next{0};
    std::vector<Times> times(options.Jobs);
    std::vector<std::thread> workers;
    for (unsigned j = 0; j < options.Jobs; ++j)
        workers.emplace_back([&, j] {
            Engine engine(ShippedBook());
            for (std::size_t i; (i = next++) < all.size();) Play(all[i], engine, times[j]);
        });
    for (std::thread& worker : workers) worker.join();

    // wins[part][a][b][s]: games a won against b, a first when s is 0; played likewise.
    static int wins[3][PlayerCount][PlayerCount][2], played[3][PlayerCount][PlayerCount][2];
    int claimed = 0, claimedWon = 0;
    for (const Game& game : all) {
        const int p = static_cast<int>(game.Of);
        ++played[p][game.First][game.Second][0];
        ++played[p][game.Second][game.First][1];
        if (game.Winner == 1) ++wins[p][game.First][game.Second][0];
        if (game.Winner == 2) ++wins[p][game.Second][game.First][1];
        if (game.PerfectClaimed) {
            ++claimed;
            claimedWon += game.Winner == 2;
        }
    }
    const int ladder = static_cast<int>(Part::Ladder), openings = static_cast<int>(Part::Openings),
              second = static_cast<int>(Part::Second);
    auto table = [&](int part, const char* title) {
        std::printf("%s\n%-10s %-10s %14s %14s %8s\n", title, "player", "against", "won first",
                    "won second", "won all");
        for (int a = 0; a < PlayerCount; ++a)
            for (int b = 0; b < PlayerCount; ++b) {
                const int w = wins[part][a][b][0] + wins[part][a][b][1],
                          n = played[part][a][b][0] + played[part][a][b][1];
                if (a == b || n == 0 || (part != ladder && played[part][a][b][0] == 0)) continue;
                std::printf("%-10s %-10s %6d / %-6d %6d / %-6d %7.1f%%\n", PlayerName(a).c_str(),
                            PlayerName(b).c_str(), wins[part][a][b][0], played[part][a][b][0],
                            wins[part][a][b][1], played[part][a][b][1], 100.0 * w / n);
            }
        std::printf("\n");
    };
    table(ladder, "The ladder");
    if (options.Openings > 0)
        table(openings, "Perfect first after player 1 on every cell and a random reply");
    if (options.Seconds > 0) {
        std::printf("Perfect second, and Strong second, against player 1\n%-10s %-10s %14s\n",
                    "player 2", "player 1", "won second");
        for (int b : {PerfectPlayer, StrongPlayer})
            for (int a : {StrongPlayer, GoodPlayer})
                std::printf("%-10s %-10s %6d / %-6d\n", PlayerName(b).c_str(),
                            PlayerName(a).c_str(), wins[second][b][a][1], played[second][b][a][1]);
        std::printf("\n");
    }

    // The checks. The ladder: each level wins more than half of all its games against the
    // level below and at least 90 % as the first player; Perfect as the first player wins
    // every game and as the second beats the random player in 99 %. Three quarters of all
    // games against the level below is shown against its figure too.
    bool met = true;
    auto check = [&](const std::string& what, double measured, const char* target, bool ok,
                     bool counts, int games) {
        if (games == 0) return;
        met = met && (ok || !counts);
        std::printf("%-50s %6.1f%%  %-6s %s\n", what.c_str(), measured, target,
                    ok       ? "met"
                    : counts ? "MISSED"
                             : "missed (figure only)");
    };
    auto percent = [](int won, int of) { return of == 0 ? 0.0 : 100.0 * won / of; };
    for (int b = 0; b < PerfectPlayer; ++b) {
        const double p =
            percent(wins[ladder][PerfectPlayer][b][0], played[ladder][PerfectPlayer][b][0]);
        check("perfect first against " + PlayerName(b), p, "100%", p == 100, true,
              played[ladder][PerfectPlayer][b][0]);
    }
    for (int a = FirstLevel; a < PlayerCount; ++a) {
        const int b = a == FirstLevel ? Random : a - 1;
        const int* w = wins[ladder][a][b];
        const int* n = played[ladder][a][b];
        const double all = percent(w[0] + w[1], n[0] + n[1]), first = percent(w[0], n[0]);
        const std::string pairing = PlayerName(a) + " against " + PlayerName(b);
        check(pairing + ", all games", all, "> 50%", all > 50, true, n[0]);
        check(pairing + ", first", first, ">= 90%", first >= 90, true, n[0]);
        check(pairing + ", all games", all, ">= 75%", all >= 75, false, n[0]);
    }
    const double secondRandom =
        percent(wins[ladder][PerfectPlayer][Random][1], played[ladder][PerfectPlayer][Random][1]);
    check("perfect second against random", secondRandom, ">= 99%", secondRandom >= 99, true,
          played[ladder][PerfectPlayer][Random][1]);
    for (int b = 0; b < PlayerCount; ++b) {
        const double p =
            percent(wins[openings][PerfectPlayer][b][0], played[openings][PerfectPlayer][b][0]);
        check("perfect first after every opening against " + PlayerName(b), p, "100%", p == 100,
              true, played[openings][PerfectPlayer][b][0]);
    }
    check("perfect second, its proved wins won", percent(claimedWon, claimed), "100%",
          claimedWon == claimed, true, claimed);
    if (options.Seconds > 0) {
        // Perfect's wins as player 2 against Strong, against Strong's own in the same games.
        const int perfectWon = wins[second][PerfectPlayer][StrongPlayer][1],
                  strongWon = wins[second][StrongPlayer][StrongPlayer][1], n = options.Seconds;
        const auto [pLow, pHigh] = Interval(perfectWon, n);
        const auto [sLow, sHigh] = Interval(strongWon, n);
        const double ratio = strongWon == 0 ? 0 : static_cast<double>(perfectWon) / strongWon;
        // The ratio's 95 % interval, from the spread of its logarithm.
        const double spread = perfectWon == 0 || strongWon == 0
                                  ? 0
                                  : Z95 * std::sqrt((1.0 - perfectWon / double(n)) / perfectWon +
                                                    (1.0 - strongWon / double(n)) / strongWon);
        const bool twice = perfectWon >= 2 * strongWon;
        met = met && twice;
        std::printf("perfect second against strong: %d / %d (%.1f-%.1f%%), strong second %d / %d "
                    "(%.1f-%.1f%%), %.2fx (%.2f-%.2fx)  >= 2x  %s\n",
                    perfectWon, n, pLow, pHigh, strongWon, n, sLow, sHigh, ratio,
                    ratio * std::exp(-spread), ratio * std::exp(spread), twice ? "met" : "MISSED");
    }

    Times merged;
    for (const Times& t : times) {
        merged.First.insert(merged.First.end(), t.First.begin(), t.First.end());
        merged.Second.insert(merged.Second.end(), t.Second.begin(), t.Second.end());
    }
    std::printf("\nperfect move times, first player:  median %.3f ms, p99 %.3f ms, slowest %.3f ms "
                "(%zu moves)\n",
                Quantile(merged.First, 0.5), Quantile(merged.First, 0.99),
                Quantile(merged.First, 1), merged.First.size());
    std::printf("perfect move times, second player: median %.3f ms, p99 %.3f ms, slowest %.3f ms "
                "(%zu moves)\n",
                Quantile(merged.Second, 0.5), Quantile(merged.Second, 0.99),
                Quantile(merged.Second, 1), merged.Second.size());
    return met ? 0 : 1;
}
