// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds the opening book's reader any bytes a file under the book's name could hold, and
// checks that it either refuses them saying why, or gives a book that writes back the very
// same bytes (one book, one file). The reader must make nothing its bytes could not hold: a
// count trusted before it is checked asks for more memory than libFuzzer allows, which it
// reports as a finding.
#include "engine/Book.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

// Stops the run with a message; libFuzzer keeps the input that led here.
void Require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "book_fuzzer: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::string damage;
    const std::optional<engine::Book> book = engine::Book::Parse(bytes, damage);
    if (!book) {
        Require(!damage.empty(), "bytes refused without a reason");
        return 0;
    }
    Require(book->Bytes() == bytes, "a book that does not write back the bytes it was read from");
    // The empty cube's move, where the book has one, is a cell of the cube.
    if (const std::optional<int> move = book->Move(engine::Position{}))
        Require(*move >= 0 && *move < CellCount, "a move outside the cube");
    return 0;
}
