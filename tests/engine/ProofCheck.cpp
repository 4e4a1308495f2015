// SPDX-License-Identifier: GPL-3.0-or-later
// The proof check: replays the opening book as a proof that the first player wins with every
// first move. The book's openings, with their images under the cube's symmetries, must cover
// every cell; after each opening the first player completes a line when it can, else plays
// the book's move, else must have a win by threats, found by the check's own threat search;
// every reply of the second player, one of each symmetric class, is followed. Any line of
// play that does not end in the first player's win fails the check.
//
//   proof_check [--jobs N] [--replies N] BOOK
//
// --replies N follows only the first N classes of replies to each opening (for a short
// replay); --jobs N shares the replay among N threads.
#include "CheckThreats.h"
#include "engine/Book.h"
#include "engine/Symmetry.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

using namespace engine;

namespace {

using Key = std::array<CellMask, 2>;

struct Tally {
    std::uint64_t Positions = 0;
    int Longest = 0;
    std::string Failure;
};

std::string Describe(const Position& position) {
    std::string cells;
    for (int cell = 0; cell < CellCount; ++cell)
        cells += position.Cells[0] & CellBit(cell)   ? '1'
                 : position.Cells[1] & CellBit(cell) ? '2'
                                                     : '0';
    return cells;
}

class Replay {
public:
    Replay(const Book& book, Tally& tally) : book(book), tally(tally) {}

    // The first player to move at `ply` (moves made so far) must win.
    bool FirstPlayer(const Position& position, int ply) {
        ++tally.Positions;
        const CellMask own = position.Of(Player::First), other = position.Of(Player::Second);
        if (check::Completions(own, other) != 0) return Won(ply + 1);
        if (!checked.insert(KeyOf(position)).second) return true;
        if (const std::optional<int> move = book.Move(position)) {
            if (!(position.Empty() & CellBit(*move)))
                return Fail(position, "the book's move is taken");
            return SecondPlayer(position.Play(*move), ply + 1);
        }
        if (const std::optional<check::ThreatLine> line = threats.Win(own, other))
            return Won(ply + line->Plies);
        return Fail(position, "neither the book nor the threats win");
    }

    // Every reply of the second player, to move at `ply`, must lose.
    bool SecondPlayer(const Position& position, int ply) {
        ++tally.Positions;
        const CellMask own = position.Of(Player::Second), other = position.Of(Player::First);
        if (check::Completions(own, other) != 0)
            return Fail(position, "the second player completes a line");
        if (position.Empty() == 0) return Fail(position, "the cube is full");
        // Where the first player has a three, every reply but its cell loses at once; with two,
        // every reply.
        const CellMask threes = check::Completions(other, own);
        if (threes != 0) {
            if ((threes & (threes - 1)) != 0) return Won(ply + 2);
            if (!Won(ply + 2)) return false;
            return FirstPlayer(position.Play(std::countr_zero(threes)), ply + 1);
        }
        for (int reply : Replies(position))
            if (!FirstPlayer(position.Play(reply), ply + 1)) return false;
        return true;
    }

private:
    // Symmetric positions come early in a game: later the positions, and the moves, are taken
    // as they are, which checks no less.
    static constexpr int SymmetricUpTo = 12;

    static Key KeyOf(const Position& position) {
        return Count(~position.Empty()) <= SymmetricUpTo ? Canonical(position).Cells
                                                         : position.Cells;
    }

    static std::vector<int> Replies(const Position& position) {
        if (Count(~position.Empty()) <= SymmetricUpTo) return DistinctMoves(position);
        std::vector<int> replies;
        for (CellMask empty = position.Empty(); empty != 0; empty &= empty - 1)
            replies.push_back(First(empty));
        return replies;
    }

    bool Won(int plies) {
        tally.Longest = std::max(tally.Longest, plies);
        return true;
    }

    bool Fail(const Position& position, const char* why) {
        tally.Failure = std::string(why) + " in " + Describe(position);
        return false;
    }

    const Book& book;
    Tally& tally;
    check::ThreatCheck threats;
    std::set<Key> checked;
};

} // namespace

int main(int argc, char** argv) {
    unsigned jobs = 1;
    std::size_t replyLimit = CellCount;
    std::string path;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--jobs" && i + 1 < argc)
            jobs = static_cast<unsigned>(std::max(1, std::atoi(argv[++i])));
        else if (arg == "--replies" && i + 1 < argc)
            replyLimit = static_cast<std::size_t>(std::max(1, std::atoi(argv[++i])));
        else
            path = arg;
    }
    std::ifstream in(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::string damage;
    const std::optional<Book> book = in ? Book::Parse(bytes, damage) : std::nullopt;
    if (!book) {
        std::printf("proof check: cannot read the book %s: %s\n", path.c_str(),
                    in ? damage.c_str() : "it cannot be opened");
        return 1;
    }
    // Every first move is an image of an opening.
    const Position empty;
    std::string openings;
    for (int opening : book->Openings())
        openings += (openings.empty() ? "" : " and ") + std::to_string(opening);
    if (book->OpeningCells() != ~CellMask{0}) {
        std::printf("proof check FAILED: the openings%s%s do not cover every cell\n",
                    openings.empty() ? "" : " on cells ", openings.c_str());
        return 1;
    }
    // The replies to each opening as separate pieces of work.
    struct Work {
        Position Opened;
        int Reply;
    };
    std::vector<Work> works;
    std::size_t classes = 0;
    for (int opening : book->Openings()) {
        const Position opened = empty.Play(opening);
        std::vector<int> replies = DistinctMoves(opened);
        classes += replies.size();
        replies.resize(std::min(replies.size(), replyLimit));
        for (int reply : replies) works.push_back({opened, reply});
    }
    std::vector<Tally> tallies(works.size());
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i; (i = next++) < works.size();) {
            Replay replay(*book, tallies[i]);
            replay.FirstPlayer(works[i].Opened.Play(works[i].Reply), 2);
        }
    };
    std::vector<std::thread> workers;
    for (unsigned j = 0; j < std::min<std::size_t>(jobs, works.size()); ++j)
        workers.emplace_back(work);
    for (std::thread& worker : workers) worker.join();

    std::uint64_t positions = 1;
    int longest = 0;
    for (const Tally& tally : tallies) {
        if (!tally.Failure.empty()) {
            std::printf("proof check FAILED: %s\n", tally.Failure.c_str());
            return 1;
        }
        positions += tally.Positions;
        longest = std::max(longest, tally.Longest);
    }
    std::printf("proof check: the first player wins after %zu of %zu replies to its openings on "
                "cells %s, whose images are every cell; %llu positions checked, the longest win "
                "%d moves\n",
                works.size(), classes, openings.c_str(), static_cast<unsigned long long>(positions),
                longest);
    return 0;
}
