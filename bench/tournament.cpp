// SPDX-License-Identifier: GPL-3.0-or-later
// The levels' tournament: every level against every other and against a player that takes
// any empty cell, each side first in half the games of a pairing, openings varied by the
// seed. Prints the table of results, the checks of the ladder, and the Perfect level's move
// times.
//
//   tournament [--games N] [--seed S] [--jobs N] [--pair A,B]
//
// N games per pairing (default 200), N threads (default one per core); --pair plays one
// pairing alone, for example --pair strong,perfect. The Perfect level's move times are the
// processor time of each move on its thread.
#include "ShippedBook.h"
#include "engine/Engine.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

using namespace engine;

namespace {

// The players: the random player, then the levels weakest first.
constexpr int PlayerCount = 1 + static_cast<int>(Levels.size());

std::string PlayerName(int player) {
    return player == 0 ? "random" : std::string(LevelName(Levels[player - 1]));
}

struct Game {
    int First, Second;
    std::uint64_t Seed;
    // 1 or 2 for the winner, 0 for a draw.
    int Winner = 0;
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

void Play(Game& game, Engine& engine, Times& perfect) {
    Position position;
    std::uint64_t random = Mix(game.Seed);
    for (int ply = 0; ply < CellCount; ++ply) {
        const bool firstToMove = position.ToMove == Player::First;
        const int player = firstToMove ? game.First : game.Second;
        int cell;
        if (player == 0) {
            const CellMask empty = position.Empty();
            int n = static_cast<int>((random = Mix(random)) % Count(empty));
            CellMask left = empty;
            while (n-- > 0) left &= left - 1;
            cell = First(left);
        } else {
            const Level level = Levels[player - 1];
            const double start = ThreadMilliseconds();
            cell = engine.BestMove(position, level, game.Seed * 2 + (firstToMove ? 0 : 1)).Cell;
            const double ms = ThreadMilliseconds() - start;
            if (level == Level::Perfect)
                (firstToMove ? perfect.First : perfect.Second).push_back(ms);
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

} // namespace

int main(int argc, char** argv) {
    int games = 200;
    std::uint64_t seed = 1;
    unsigned jobs = std::max(1u, std::thread::hardware_concurrency());
    int onlyA = -1, onlyB = -1;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string arg = argv[i];
        if (arg == "--pair") {
            const std::string pair = argv[i + 1];
            const std::size_t comma = pair.find(',');
            for (int p = 0; p < PlayerCount; ++p) {
                if (pair.substr(0, comma) == PlayerName(p)) onlyA = p;
                if (comma != std::string::npos && pair.substr(comma + 1) == PlayerName(p))
                    onlyB = p;
            }
            if (onlyA < 0 || onlyB < 0) {
                std::fprintf(stderr, "tournament: --pair takes two players, as random,strong\n");
                return 2;
            }
        }
        if (arg == "--games")
            games = std::max(2, std::atoi(argv[i + 1]));
        else if (arg == "--seed")
            seed = std::strtoull(argv[i + 1], nullptr, 10);
        else if (arg == "--jobs")
            jobs = static_cast<unsigned>(std::max(1, std::atoi(argv[i + 1])));
    }
    std::vector<Game> all;
    for (int a = 0; a < PlayerCount; ++a)
        for (int b = a + 1; b < PlayerCount; ++b)
            for (int g = 0; g < games; ++g) {
                if (onlyA >= 0 && !((a == onlyA && b == onlyB) || (a == onlyB && b == onlyA)))
                    continue;
                const bool swap = g % 2 == 1;
                all.push_back({swap ? b : a, swap ? a : b, seed * 1'000'003 + all.size()});
            }
    std::atomic<std::size_t> next{0};
    std::vector<Times> times(jobs);
    std::vector<std::thread> workers;
    for (unsigned j = 0; j < jobs; ++j)
        workers.emplace_back([&, j] {
            Engine engine(ShippedBook());
            for (std::size_t i; (i = next++) < all.size();) Play(all[i], engine, times[j]);
        });
    for (std::thread& worker : workers) worker.join();

    // wins[a][b][s]: games a won against b, a first when s is 0; played likewise.
    int wins[PlayerCount][PlayerCount][2] = {}, played[PlayerCount][PlayerCount][2] = {};
    for (const Game& game : all) {
        ++played[game.First][game.Second][0];
        ++played[game.Second][game.First][1];
        if (game.Winner == 1) ++wins[game.First][game.Second][0];
        if (game.Winner == 2) ++wins[game.Second][game.First][1];
    }
    std::printf("%-10s %-10s %14s %14s %8s\n", "player", "against", "won first", "won second",
                "won all");
    bool ladder = true;
    for (int a = 0; a < PlayerCount; ++a)
        for (int b = 0; b < PlayerCount; ++b) {
            if (a == b) continue;
            const int w = wins[a][b][0] + wins[a][b][1], n = played[a][b][0] + played[a][b][1];
            if (n == 0) continue;
            std::printf("%-10s %-10s %6d / %-6d %6d / %-6d %7.1f%%\n", PlayerName(a).c_str(),
                        PlayerName(b).c_str(), wins[a][b][0], played[a][b][0], wins[a][b][1],
                        played[a][b][1], 100.0 * w / n);
        }
    std::printf("\n");

    // The ladder: each level wins more than half of all its games against the level below
    // and at least 90 % as the first player; Perfect as the first player wins every game and
    // as the second beats the random player in 99 %. Three quarters of all games against
    // the level below is shown against its figure too.
    auto check = [&](const std::string& what, double measured, const char* target, bool met,
                     bool counts, int games) {
        if (games == 0) return;
        ladder = ladder && (met || !counts);
        std::printf("%-50s %6.1f%%  %-6s %s\n", what.c_str(), measured, target,
                    met      ? "met"
                    : counts ? "MISSED"
                             : "missed (figure only)");
    };
    auto percent = [](int won, int of) { return of == 0 ? 0.0 : 100.0 * won / of; };
    const int perfect = PlayerCount - 1;
    for (int b = 0; b < perfect; ++b) {
        const double p = percent(wins[perfect][b][0], played[perfect][b][0]);
        check("perfect first against " + PlayerName(b), p, "100%", p == 100, true,
              played[perfect][b][0]);
    }
    for (int a = 1; a < PlayerCount; ++a) {
        const int b = a - 1;
        const double all =
            percent(wins[a][b][0] + wins[a][b][1], played[a][b][0] + played[a][b][1]);
        const double first = percent(wins[a][b][0], played[a][b][0]);
        const std::string pairing = PlayerName(a) + " against " + PlayerName(b);
        const int games = played[a][b][0];
        check(pairing + ", all games", all, "> 50%", all > 50, true, games);
        check(pairing + ", first", first, ">= 90%", first >= 90, true, games);
        check(pairing + ", all games", all, ">= 75%", all >= 75, false, games);
    }
    const double second = percent(wins[perfect][0][1], played[perfect][0][1]);
    check("perfect second against random", second, ">= 99%", second >= 99, true,
          played[perfect][0][1]);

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
    return ladder ? 0 : 1;
}
