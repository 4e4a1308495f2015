// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds the game record's reader any bytes a record file could hold, and checks that it either
// refuses them with one error that names the file, a line the bytes have and why, or gives a
// record that its writer writes and its reader reads back the same, whose positions are its
// start and one after each move.
#include "storage/RecordError.h"
#include "storage/RecordReader.h"
#include "storage/RecordWriter.h"
#include "storage/Replay.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// Stops the run with a message; libFuzzer keeps the input that led here.
void Require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "record_fuzzer: %s\n", what);
    std::abort();
}

constexpr const char* File = "fuzzed.glimmora";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    GameRecord record;
    try {
        record = ParseRecord(bytes, File);
    } catch (const RecordError& error) {
        const auto lines = static_cast<int>(std::count(bytes.begin(), bytes.end(), '\n')) + 1;
        Require(error.File() == File, "an error that does not name the file");
        Require(error.Line() >= 1 && error.Line() <= lines, "an error at a line the bytes lack");
        Require(!error.Reason().empty(), "bytes refused without a reason");
        return 0;
    }
    std::string text;
    try {
        text = RecordText(record, File);
    } catch (const RecordError&) {
        Require(false, "a record read that its writer refuses");
    }
    Require(ParseRecord(text, File) == record, "a record that does not read back as written");
    Require(RecordPositions(record).size() == record.Moves.size() + 1,
            "positions that are not the start and one after each move");
    return 0;
}
