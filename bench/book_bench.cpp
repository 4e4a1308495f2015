// SPDX-License-Identifier: GPL-3.0-or-later
// The opening book as the Perfect level meets it: reading the file the first time the
// computer plays, and finding a position's move.
#include "engine/Book.h"
#include "files/PosixFile.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <string>

namespace {

using namespace engine;

const std::string BookPath = std::string(GLIMMORA_BOOK_FOLDER) + "/" + BookFileName;

// The book's file read and checked, as the program does.
std::optional<Book> ReadBook() {
    const TFileBytes file = ReadRegularFile(AT_FDCWD, BookPath, LargestBookFile);
    std::string damage;
    return file.Result == TFileBytes::Read ? Book::Parse(file.Bytes, damage) : std::nullopt;
}

void Read(benchmark::State& state) {
    for (auto _ : state) {
        std::optional<Book> book = ReadBook();
        if (!book) {
            state.SkipWithError("no book");
            return;
        }
        benchmark::DoNotOptimize(book);
    }
}

// A position of the book's proof, after the opening and a reply.
void Lookup(benchmark::State& state) {
    const std::optional<Book> book = ReadBook();
    if (!book) {
        state.SkipWithError("no book");
        return;
    }
    const Position position = Position{}.Play(0).Play(21);
    for (auto _ : state) benchmark::DoNotOptimize(book->Move(position));
}

} // namespace

BENCHMARK(Read)->Name("Book/Read")->Unit(benchmark::kMillisecond);
BENCHMARK(Lookup)->Name("Book/Lookup");

BENCHMARK_MAIN();
