// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Book.h"

#include "engine/Symmetry.h"
#include "engine/Threes.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace engine {

namespace {

constexpr char Magic[8] = {'G', 'L', 'M', 'B', 'O', 'O', 'K', '1'};
// No real book comes near this; a bigger file is not one.
constexpr std::size_t LargestFile = 4 << 20;

void PutU32(std::string& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>(value >> (8 * i) & 0xFF);
}

std::uint32_t GetU32(const std::string& in, std::size_t at) {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
        value |= std::uint32_t{static_cast<unsigned char>(in[at + i])} << (8 * i);
    return value;
}

// FNV-1a over the entries, so that a damaged file is refused.
std::uint32_t Checksum(const std::string& bytes, std::size_t from) {
    std::uint32_t hash = 2166136261u;
    for (std::size_t i = from; i < bytes.size(); ++i) {
        hash ^= static_cast<unsigned char>(bytes[i]);
        hash *= 16777619u;
    }
    return hash;
}

constexpr std::size_t HeaderSize = sizeof(Magic) + 8;

} // namespace

void Book::Add(const Position& position, int move) {
    const Images images(position);
    const int symmetry = images.SmallestSymmetry();
    const std::array<CellMask, 2> key = images.Smallest();
    const Entry entry{key[0], key[1], Symmetries[symmetry][move]};
    auto at =
        std::lower_bound(entries.begin(), entries.end(), entry, [](const Entry& a, const Entry& b) {
            return std::pair{a.First, a.Second} < std::pair{b.First, b.Second};
        });
    if (at != entries.end() && at->First == entry.First && at->Second == entry.Second)
        *at = entry;
    else
        entries.insert(at, entry);
}

std::optional<int> Book::Move(const Position& position) const {
    if (position.ToMove != Player::First || entries.empty()) return std::nullopt;
    const Images images(position);
    const std::array<CellMask, 2> key = images.Smallest();
    auto at =
        std::lower_bound(entries.begin(), entries.end(), key, [](const Entry& a, const auto& k) {
            return std::pair{a.First, a.Second} < std::pair{k[0], k[1]};
        });
    if (at == entries.end() || at->First != key[0] || at->Second != key[1]) return std::nullopt;
    return Preimage(images.SmallestSymmetry(), at->Move);
}

void Book::Merge(const Book& other) {
    for (const Entry& entry : other.entries)
        Add(Position{{entry.First, entry.Second}, Player::First}, entry.Move);
}

bool Book::Write(const std::string& path) const {
    // Each entry: the taken cells, then one bit per taken cell in cell order (set for player
    // 1's), then the move.
    std::string body;
    for (const Entry& entry : entries) {
        const CellMask taken = entry.First | entry.Second;
        for (int i = 0; i < 8; ++i) body += static_cast<char>(taken >> (8 * i) & 0xFF);
        unsigned bits = 0, count = 0;
        for (CellMask cells = taken; cells != 0; cells &= cells - 1) {
            bits |= ((entry.First & cells & -cells) != 0) << count;
            if (++count == 8) {
                body += static_cast<char>(bits);
                bits = count = 0;
            }
        }
        if (count != 0) body += static_cast<char>(bits);
        body += static_cast<char>(entry.Move);
    }
    std::string file(Magic, sizeof(Magic));
    PutU32(file, static_cast<std::uint32_t>(entries.size()));
    PutU32(file, Checksum(body, 0));
    file += body;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(file.data(), static_cast<std::streamsize>(file.size()));
    out.close();
    return static_cast<bool>(out);
}

std::optional<Book> Book::Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string file;
    char chunk[1 << 16];
    while (in.read(chunk, sizeof(chunk)) || in.gcount() > 0) {
        file.append(chunk, static_cast<std::size_t>(in.gcount()));
        if (file.size() > LargestFile) return std::nullopt;
    }
    if (in.bad() || file.size() < HeaderSize ||
        !std::equal(Magic, Magic + sizeof(Magic), file.begin()))
        return std::nullopt;
    const std::uint32_t count = GetU32(file, sizeof(Magic));
    if (GetU32(file, sizeof(Magic) + 4) != Checksum(file, HeaderSize)) return std::nullopt;
    Book book;
    book.entries.reserve(count);
    std::size_t at = HeaderSize;
    for (std::uint32_t n = 0; n < count; ++n) {
        if (file.size() - at < 9) return std::nullopt;
        CellMask taken = 0;
        for (int i = 0; i < 8; ++i)
            taken |= CellMask{static_cast<unsigned char>(file[at + i])} << (8 * i);
        at += 8;
        Entry entry{0, 0, 0};
        int count8 = 0;
        for (CellMask cells = taken; cells != 0; cells &= cells - 1) {
            if (at >= file.size()) return std::nullopt;
            const bool first = static_cast<unsigned char>(file[at]) >> count8 & 1;
            (first ? entry.First : entry.Second) |= cells & -cells;
            if (++count8 == 8) {
                ++at;
                count8 = 0;
            }
        }
        if (count8 != 0) ++at;
        if (at >= file.size()) return std::nullopt;
        entry.Move = static_cast<std::uint8_t>(file[at++]);
        const bool ordered = book.entries.empty() ||
                             std::pair{book.entries.back().First, book.entries.back().Second} <
                                 std::pair{entry.First, entry.Second};
        if (entry.Move >= CellCount || (taken & CellBit(entry.Move)) || !ordered)
            return std::nullopt;
        book.entries.push_back(entry);
    }
    if (at != file.size()) return std::nullopt;
    return book;
}

std::optional<int> ProvedMove(const Book& book, const Position& position, ThreatSearch& threats) {
    const Threes lines = Threes::Of(position);
    if (const CellMask wins = lines.Completions[static_cast<int>(position.ToMove)])
        return First(wins);
    if (const std::optional<int> move = book.Move(position)) return move;
    return threats.WinningMove(position, lines);
}

} // namespace engine
