// SPDX-License-Identifier: GPL-3.0-or-later
// The book maker: proves that the first player wins from the empty cube with an opening move
// of each class (a corner, on 7 lines, and cell 1, on 4: every cell of the cube is an image of
// one of them), and writes the opening book from the proof.
//
//   make_book [--jobs N] [--memory MIB] [--positions N] [--parts FOLDER] [--opening CELL]... BOOK
//
// The second player's replies to each opening, one of each symmetric class, are proved as
// separate jobs, N at a time (default: one per core), each with a transposition table of MIB
// mebibytes (default 1024: the hardest replies of cell 1 fill that). Each proved reply's part of
// the book is kept in FOLDER (default BOOK.parts), so that a run that stops resumes with the
// replies still to prove; a reply not proved within N positions (default: no limit) is reported,
// and then no book is written.
// --opening proves only the openings named (0 or 1), for a book of those alone.
#include "engine/Book.h"
#include "engine/ProofSearch.h"
#include "engine/Strategy.h"
#include "engine/Symmetry.h"
#include "engine/Threes.h"
#include "files/PosixFile.h"

#include <fcntl.h>
#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

using namespace engine;

namespace {

// The first player's opening moves, one of each class: a corner, and a cell on 4 lines.
constexpr std::array<int, 2> Openings{0, 1};

struct Options {
    unsigned Jobs = std::max(1u, std::thread::hardware_concurrency());
    std::size_t MemoryMiB = 1024;
    std::uint64_t Positions = ~std::uint64_t{0};
    std::string Parts, Output;
    std::vector<int> Openings;
};

// One job: a reply to an opening.
struct Job {
    int Opening, Reply;
};

// What one reply's proof and book part hold.
struct Report {
    int Opening = 0, Reply = 0;
    Outcome Result = Outcome::Unknown;
    double Seconds = 0;
    std::uint64_t Positions = 0;
    std::size_t TableUsed = 0, TableEntries = 0;
    std::size_t FirstPlayerPositions = 0, ByThreats = 0, Entries = 0;
    int Longest = 0;
    bool Resumed = false;
};

using Key = std::array<CellMask, 2>;

// Walks the proof of one reply: where the first player's threat search does not find the
// win at play time, the book gets the proved move that leaves the fewest replies to it.
class Extraction {
public:
    Extraction(ProofSearch& search, Report& report) : search(search), report(report) {}

    bool FirstPlayer(const Position& position, int ply) {
        if (!visited.insert(Canonical(position).Cells).second) return true;
        ++report.FirstPlayerPositions;
        report.Longest = std::max(report.Longest, ply);
        if (ProvedMove(none, position, threats)) {
            ++report.ByThreats;
            return true;
        }
        const std::optional<int> move = Choose(position);
        if (!move) return false;
        book.Add(position, *move);
        const Position next = position.Play(*move);
        for (int reply : DistinctMoves(next)) {
            const Position after = next.Play(reply);
            if (CompletesLine(after.Waiting(), after.Mover(), reply)) return false;
            if (!FirstPlayer(after, ply + 2)) return false;
        }
        return true;
    }

    const Book& Part() const { return book; }

private:
    // Replies to `move` that the threat search does not answer, counted up to `limit` and
    // one more; a reply that wins for the second player counts as every reply.
    int Unanswered(const Position& position, int move, int limit) {
        const Position next = position.Play(move);
        int count = 0;
        for (int reply : DistinctMoves(next)) {
            const Position after = next.Play(reply);
            if (CompletesLine(after.Waiting(), after.Mover(), reply)) return CellCount;
            if (!ProvedMove(none, after, threats) && ++count > limit) break;
        }
        return count;
    }

    // A move that wins: of the moves the proof knows to win, the one leaving the fewest
    // replies to the book, or any move after which the threat search answers every reply.
    std::optional<int> Choose(const Position& position) {
        std::vector<int> proved;
        for (int attempt = 0; attempt < 2 && proved.empty(); ++attempt) {
            // The proof may have settled the position by its threat search, which knows more
            // than the one at play time, or the table may have lost it: prove it again.
            if (attempt == 1) {
                if (search.Prove(position, Player::First) != Outcome::Win) return std::nullopt;
                if (const std::optional<int> move = search.WinningMove(position))
                    proved.push_back(*move);
            }
            for (const ProofSearch::Move& move : search.Moves(position, Player::First))
                if (move.Result == Outcome::Win &&
                    std::find(proved.begin(), proved.end(), move.Cell) == proved.end())
                    proved.push_back(move.Cell);
        }
        if (proved.empty()) return std::nullopt;
        int best = proved.front(), fewest = Unanswered(position, best, CellCount);
        for (std::size_t i = 1; i < proved.size() && fewest > 0; ++i) {
            const int count = Unanswered(position, proved[i], fewest - 1);
            if (count < fewest) {
                best = proved[i];
                fewest = count;
            }
        }
        for (CellMask empty = position.Empty(); empty != 0 && fewest > 0; empty &= empty - 1) {
            const int cell = First(empty);
            if (Unanswered(position, cell, 0) == 0) {
                best = cell;
                fewest = 0;
            }
        }
        return best;
    }

    ProofSearch& search;
    Report& report;
    const Book none;
    ThreatSearch threats{BookThreatBudget};
    std::set<Key> visited;
    Book book;
};

// The book of a file; none when there is no whole, valid book at the path.
std::optional<Book> ReadBook(const std::string& path) {
    const TFileBytes file = ReadRegularFile(AT_FDCWD, path, LargestBookFile);
    std::string damage;
    return file.Error ? std::nullopt : Book::Parse(file.Bytes, damage);
}

// Writes a book's file; false when it cannot be written whole.
bool WriteBook(const Book& book, const std::string& path) {
    const std::string bytes = book.Bytes();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    return static_cast<bool>(out);
}

// The first player's strategy as the engine plays it from the book: the book's move, else the
// threat search's win, whose length it counts.
class PlayedStrategy : public Strategy {
public:
    explicit PlayedStrategy(const Book& book) : book(book) {}

    std::optional<int> Move(const Position& position) override { return book.Move(position); }
    std::optional<int> Known(const Position& position) override {
        if (book.Move(position)) return std::nullopt;
        if (threats.WinningMove(position, Threes::Of(position))) return threats.Moves();
        return std::nullopt;
    }

private:
    const Book& book;
    ThreatSearch threats{BookThreatBudget};
};

// The most moves of the first player's in a line of the book's strategy as the engine plays
// it, from the empty cube; none when a line does not end in its win. The replies to each
// opening are followed by `jobs` threads.
std::optional<int> LongestLine(const Book& book, const std::vector<Job>& replies, unsigned jobs) {
    std::vector<std::optional<int>> lengths(replies.size());
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        PlayedStrategy strategy(book);
        for (std::size_t i; (i = next++) < replies.size();)
            lengths[i] =
                StrategyLength(strategy, Position{}.Play(replies[i].Opening).Play(replies[i].Reply),
                               Player::First, ~std::size_t{0});
    };
    std::vector<std::thread> workers;
    for (unsigned j = 0; j < std::min<std::size_t>(jobs, replies.size()); ++j)
        workers.emplace_back(work);
    for (std::thread& worker : workers) worker.join();
    int longest = 0;
    for (const std::optional<int>& length : lengths) {
        if (!length) return std::nullopt;
        // The opening move comes first.
        longest = std::max(longest, 1 + *length);
    }
    return longest;
}

std::string PartFile(const Options& options, const Job& job) {
    return options.Parts + "/opening-" + std::to_string(job.Opening) + "-reply-" +
           std::to_string(job.Reply) + ".book";
}

Report ProveReply(const Options& options, const Job& job) {
    Report report;
    report.Opening = job.Opening;
    report.Reply = job.Reply;
    const std::string part = PartFile(options, job);
    if (const std::optional<Book> kept = ReadBook(part)) {
        report.Result = Outcome::Win;
        report.Entries = kept->Size();
        report.Resumed = true;
        return report;
    }
    const auto start = std::chrono::steady_clock::now();
    const std::size_t bytes = options.MemoryMiB << 20;
    ProofSearch search(bytes, {});
    const Position position = Position{}.Play(job.Opening).Play(job.Reply);
    report.Result = search.Prove(position, Player::First, options.Positions);
    report.Positions = search.Positions();
    report.TableUsed = search.Table().Used();
    report.TableEntries = search.Table().Entries();
    if (report.Result == Outcome::Win) {
        Extraction extraction(search, report);
        if (!extraction.FirstPlayer(position, 2)) {
            report.Result = Outcome::Unknown;
        } else {
            report.Entries = extraction.Part().Size();
            // Written whole under another name first, so that a part file is always complete.
            const std::string unfinished = part + ".new";
            if (!WriteBook(extraction.Part(), unfinished)) {
                std::fprintf(stderr, "make_book: cannot write %s\n", unfinished.c_str());
                std::exit(1);
            }
            std::filesystem::rename(unfinished, part);
        }
    }
    report.Seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return report;
}

void Print(const Report& r) {
    const char* result = r.Result == Outcome::Win    ? "proved"
                         : r.Result == Outcome::Loss ? "REFUTED"
                                                     : "NOT PROVED";
    if (r.Resumed) {
        std::printf("opening %d, reply %2d: proved before, %zu book positions\n", r.Opening,
                    r.Reply, r.Entries);
    } else {
        std::printf("opening %d, reply %2d: %s in %.1f s, %llu positions, table %zu of %zu "
                    "entries; %zu first-player positions, %zu by threats, %zu in the book, "
                    "longest %d moves\n",
                    r.Opening, r.Reply, result, r.Seconds,
                    static_cast<unsigned long long>(r.Positions), r.TableUsed, r.TableEntries,
                    r.FirstPlayerPositions, r.ByThreats, r.Entries, r.Longest);
    }
    std::fflush(stdout);
}

bool ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        const char* v = nullptr;
        if (arg == "--jobs" && (v = value())) {
            options.Jobs = static_cast<unsigned>(std::max(1, std::atoi(v)));
        } else if (arg == "--memory" && (v = value())) {
            options.MemoryMiB = static_cast<std::size_t>(std::max(1, std::atoi(v)));
        } else if (arg == "--positions" && (v = value())) {
            options.Positions = std::strtoull(v, nullptr, 10);
        } else if (arg == "--parts" && (v = value())) {
            options.Parts = v;
        } else if (arg == "--opening" && (v = value())) {
            const int cell = std::atoi(v);
            if (std::find(Openings.begin(), Openings.end(), cell) == Openings.end()) return false;
            options.Openings.push_back(cell);
        } else if (!arg.empty() && arg[0] != '-' && options.Output.empty()) {
            options.Output = arg;
        } else {
            return false;
        }
    }
    if (options.Output.empty()) return false;
    if (options.Parts.empty()) options.Parts = options.Output + ".parts";
    if (options.Openings.empty()) options.Openings.assign(Openings.begin(), Openings.end());
    return true;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::fprintf(stderr, "usage: make_book [--jobs N] [--memory MIB] [--positions N] "
                             "[--parts FOLDER] [--opening 0|1]... BOOK\n");
        return 2;
    }
    std::filesystem::create_directories(options.Parts);
    const auto start = std::chrono::steady_clock::now();
    // The replies of the later openings first: those of cell 1 take the longest.
    std::vector<Job> jobs;
    for (auto opening = options.Openings.rbegin(); opening != options.Openings.rend(); ++opening)
        for (int reply : DistinctMoves(Position{}.Play(*opening)))
            jobs.push_back({*opening, reply});
    std::vector<Report> reports(jobs.size());
    std::atomic<std::size_t> next{0};
    std::mutex printing;
    auto work = [&] {
        for (std::size_t i; (i = next++) < jobs.size();) {
            reports[i] = ProveReply(options, jobs[i]);
            const std::lock_guard lock(printing);
            Print(reports[i]);
        }
    };
    std::vector<std::thread> workers;
    for (unsigned j = 0; j < std::min<std::size_t>(options.Jobs, jobs.size()); ++j)
        workers.emplace_back(work);
    for (std::thread& worker : workers) worker.join();

    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const double cpu = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                       static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    std::printf("%zu replies in %.1f s with %u jobs (%.1f s of processor time), peak memory "
                "%.0f MiB\n",
                jobs.size(), seconds, options.Jobs, cpu, usage.ru_maxrss / 1024.0);
    for (const Report& report : reports)
        if (report.Result != Outcome::Win) {
            std::printf("not every reply is proved: no book written; run again to resume\n");
            return 1;
        }
    Book book;
    for (const Job& job : jobs) book.Merge(*ReadBook(PartFile(options, job)));
    for (int opening : options.Openings) book.AddOpening(opening);
    const auto replayed = std::chrono::steady_clock::now();
    const std::optional<int> longest = LongestLine(book, jobs, options.Jobs);
    if (!longest) {
        std::printf("the book's strategy, as the engine plays it, does not win: no book written\n");
        return 1;
    }
    book.SetLongest(*longest);
    std::printf("longest line: %d moves of the first player's, replayed in %.1f s\n", *longest,
                std::chrono::duration<double>(std::chrono::steady_clock::now() - replayed).count());
    if (!WriteBook(book, options.Output)) {
        std::fprintf(stderr, "make_book: cannot write %s\n", options.Output.c_str());
        return 1;
    }
    std::printf("book: %zu positions, %llu bytes, in %s\n", book.Size(),
                static_cast<unsigned long long>(std::filesystem::file_size(options.Output)),
                options.Output.c_str());
    return 0;
}
