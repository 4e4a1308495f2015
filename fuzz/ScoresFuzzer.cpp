// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds the scores' reader any bytes a scores file could hold, and checks that it either
// refuses them whole, naming a line the bytes have and why, or gives a table within the
// format's bounds (no more entries than the table keeps, each pair once, every figure one the
// format writes) that its writer writes and its reader reads back the same.
#include "storage/ScoresFile.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Stops the run with a message; libFuzzer keeps the input that led here.
void Require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "scores_fuzzer: %s\n", what);
    std::abort();
}

bool WithinTheFormat(int figure) {
    return figure >= 0 && figure <= ScoreTable::MostGames;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const ScoresText read = ReadScoresText(bytes);
    if (read.Fault) {
        const ScoresFault& fault = *read.Fault;
        const auto lines = static_cast<int>(std::count(bytes.begin(), bytes.end(), '\n')) + 1;
        Require(fault.Line >= 1 && fault.Line <= lines, "a fault at a line the bytes lack");
        Require(read.Table.Entries().empty(), "bytes refused with scores kept");
        const bool first = fault.What == ScoresFault::Kind::NotScores ||
                           fault.What == ScoresFault::Kind::LaterVersion;
        Require(first == (fault.Line == 1), "a fault of the first line elsewhere, or another");
        Require(fault.What != ScoresFault::Kind::LaterVersion || fault.Version > 1,
                "a later version that is none");
        return 0;
    }
    const std::vector<Score>& entries = read.Table.Entries();
    Require(entries.size() <= ScoreTable::Largest, "more entries than the table keeps");
    std::set<ScoreKey> keys;
    for (const Score& score : entries) {
        Require(keys.insert(score.Key).second, "one pair's scores twice");
        Require(WithinTheFormat(score.Wins) && WithinTheFormat(score.Losses) &&
                    WithinTheFormat(score.Draws),
                "a figure the format does not write");
    }
    const std::string text = TextOf(read.Table);
    const ScoresText again = ReadScoresText(text);
    Require(!again.Fault, "a table written that its reader refuses");
    Require(again.Table == read.Table, "a table that does not read back as written");
    return 0;
}
