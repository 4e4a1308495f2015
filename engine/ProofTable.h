// SPDX-License-Identifier: GPL-3.0-or-later
// The proof search's transposition table: for each canonical position met, its proof and
// disproof numbers, kept in a fixed amount of memory.
#pragma once

#include "engine/LineMasks.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// A position as the table knows it: its canonical cells and who is to move.
struct ProofKey {
    CellMask First = 0, Second = 0;
    // Bit 0: the second player is to move.
    std::uint8_t Flags = 0;

    friend bool operator==(const ProofKey&, const ProofKey&) = default;
};

// The numbers of one position, from the player to move's side: Phi is the least number of
// positions that must still be proved for that player to reach its goal, Delta the least
// number for the other player. Phi 0 means reached, Delta 0 means lost.
struct ProofNumbers {
    std::uint32_t Phi = 1, Delta = 1;
};

inline constexpr std::uint32_t Infinite = 0xFFFFFFFFu;

class ProofTable {
public:
    // A table of about `bytes` bytes (at least one bucket).
    explicit ProofTable(std::size_t bytes);

    // Asks the memory for the bucket of a position that will soon be looked up.
    void Prefetch(const ProofKey& key) const { __builtin_prefetch(&slotsOfBuckets[Bucket(key)]); }
    // The numbers stored for a position, if any.
    bool Find(const ProofKey& key, ProofNumbers& numbers) const;
    // Stores a position's numbers; `work` (positions searched below it) decides what an
    // entry may replace: settled positions and costly ones stay longest.
    void Store(const ProofKey& key, ProofNumbers numbers, std::uint64_t work);
    void Clear();

    std::size_t Entries() const { return slotsOfBuckets.size(); }
    std::size_t Used() const { return used; }

private:
    struct Slot {
        CellMask First = 0, Second = 0;
        std::uint32_t Phi = 0, Delta = 0;
        std::uint32_t Work = 0;
        // Bit 0 as in ProofKey; bit 7 set when the slot holds a position.
        std::uint8_t Flags = 0;
    };
    static constexpr int BucketSize = 4;

    std::size_t Bucket(const ProofKey& key) const;

    // The buckets one after another (not named "slots", which Qt takes as a keyword).
    std::vector<Slot> slotsOfBuckets;
    std::size_t buckets;
    std::size_t used = 0;
};

} // namespace engine
