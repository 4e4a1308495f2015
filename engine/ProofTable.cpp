// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ProofTable.h"

#include <algorithm>

namespace engine {

namespace {

// Keeps proof numbers in a hash table that never grows: a key belongs to one bucket of four slots,
// and Find and Store look at no others. A full bucket gives up an entry for a new key, so a caller
// must expect Find to miss what was stored earlier.
constexpr std::uint8_t Occupied = 0x80;

} // namespace

ProofTable::ProofTable(std::size_t bytes)
    : buckets(std::max<std::size_t>(1, bytes / (sizeof(Slot) * BucketSize))) {
    // Sized here and not in the initialiser list, because slotsOfBuckets is declared before
    // buckets and is initialised first.
    slotsOfBuckets.resize(buckets * BucketSize);
}

std::size_t ProofTable::Bucket(const ProofKey& key) const {
    std::uint64_t h = key.First * 0x9E3779B97F4A7C15u;
    h ^= (key.Second + key.Flags) * 0xC2B2AE3D27D4EB4Fu;
    h ^= h >> 29;
    h *= 0xBF58476D1CE4E5B9u;
    h ^= h >> 32;
    // The index of the bucket's first slot: a remainder of 5 gives slots 20 to 23.
    return static_cast<std::size_t>(h % buckets) * BucketSize;
}

bool ProofTable::Find(const ProofKey& key, ProofNumbers& numbers) const {
    const Slot* bucket = &slotsOfBuckets[Bucket(key)];
    for (int i = 0; i < BucketSize; ++i) {
        const Slot& slot = bucket[i];
        // The whole key is compared, so keys sharing a bucket are never confused, and Occupied
        // keeps an empty slot from matching a board without pieces.
        if (slot.Flags == (key.Flags | Occupied) && slot.First == key.First &&
            slot.Second == key.Second) {
            numbers = {slot.Phi, slot.Delta};
            return true;
        }
    }
    return false;
}

void ProofTable::Store(const ProofKey& key, ProofNumbers numbers, std::uint64_t work) {
    Slot* bucket = &slotsOfBuckets[Bucket(key)];
    // Settled positions count as the costliest of their size.
    const bool settled = numbers.Phi == 0 || numbers.Delta == 0;
    // The top bit puts a settled entry of work 1 above an unsettled one of any work, which is
    // capped at 31 bits.
    const std::uint32_t weight = static_cast<std::uint32_t>(
        std::min<std::uint64_t>(work, 0x7FFFFFFF) | (settled ? 0x80000000u : 0));
    Slot* victim = nullptr;
    for (int i = 0; i < BucketSize; ++i) {
        Slot& slot = bucket[i];
        if (slot.Flags == (key.Flags | Occupied) && slot.First == key.First &&
            slot.Second == key.Second) {
            victim = &slot;
            break;
        }
        if (!(slot.Flags & Occupied)) {
            if (!victim || (victim->Flags & Occupied)) victim = &slot;
        } else if (!victim || ((victim->Flags & Occupied) && slot.Work < victim->Work)) {
            victim = &slot;
        }
    }
    // Only filling an empty slot counts; Clear relies on 0 meaning that no slot is filled.
    if (!(victim->Flags & Occupied)) ++used;
    *victim = {key.First,     key.Second, numbers.Phi,
               numbers.Delta, weight,     static_cast<std::uint8_t>(key.Flags | Occupied)};
}

void ProofTable::Clear() {
    // A table that holds nothing is clear already: a large one costs a while to fill.
    if (used == 0) return;
    std::fill(slotsOfBuckets.begin(), slotsOfBuckets.end(), Slot{});
    used = 0;
}

} // namespace engine
