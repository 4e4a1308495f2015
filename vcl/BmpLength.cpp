// SPDX-License-Identifier: GPL-3.0-or-later
#include "vcl/internal/BmpLength.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr std::size_t FileHeaderSize = 14;
constexpr std::uint32_t CoreHeaderSize = 12, InfoHeaderSize = 40;
constexpr std::uint32_t Uncompressed = 0, RunLength8 = 1, RunLength4 = 2, BitFields = 3;

// The little-endian number of `size` bytes at a place of the bytes.
std::uint32_t Number(std::string_view bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int k = size - 1; k >= 0; --k)
        value = value << 8 | static_cast<unsigned char>(bytes[at + k]);
    return value;
}

// Whether run-length compressed pixels reach their end-of-picture mark, or the end of their
// last row, within the data.
bool RunsComplete(std::string_view data, std::uint64_t rows, bool fourBits) {
    std::size_t at = 0;
    for (std::uint64_t row = 0; row < rows;) {
        if (data.size() - at < 2) return false;
        const unsigned count = static_cast<unsigned char>(data[at]);
        const unsigned code = static_cast<unsigned char>(data[at + 1]);
        at += 2;
        if (count > 0) continue; // a run of one colour
        if (code == 0) {         // the end of a row
            ++row;
        } else if (code == 1) { // the end of the picture
            return true;
        } else if (code == 2) { // a move right and down
            if (data.size() - at < 2) return false;
            row += static_cast<unsigned char>(data[at + 1]);
            at += 2;
        } else { // that many pixels as they are, padded to a whole 16-bit word
            const std::size_t bytes = fourBits ? (code + 1) / 2 : code;
            const std::size_t padded = (bytes + 1) / 2 * 2;
            if (data.size() - at < padded) return false;
            at += padded;
        }
    }
    return true;
}

} // namespace

bool HoldsAllPixels(std::string_view file) {
    if (file.size() < FileHeaderSize + 4 || file.substr(0, 2) != "BM") return false;
    const std::uint32_t offset = Number(file, 10, 4);
    const std::uint32_t headerSize = Number(file, FileHeaderSize, 4);
    const bool core = headerSize == CoreHeaderSize;
    if ((!core && headerSize < InfoHeaderSize) || file.size() < FileHeaderSize + headerSize)
        return false;

    std::int64_t width = 0, height = 0;
    std::uint32_t bits = 0, compression = Uncompressed, colours = 0;
    if (core) {
        width = Number(file, 18, 2);
        height = Number(file, 20, 2);
        bits = Number(file, 24, 2);
    } else {
        width = static_cast<std::int32_t>(Number(file, 18, 4));
        height = static_cast<std::int32_t>(Number(file, 22, 4));
        bits = Number(file, 28, 2);
        compression = Number(file, 30, 4);
        colours = Number(file, 46, 4);
    }
    // A negative height stores the rows top-down.
    const std::uint64_t rows = static_cast<std::uint64_t>(height < 0 ? -height : height);
    if (width <= 0 || rows == 0) return false;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) return false;

    // The colour masks follow a 40-byte header; the colour table, of pictures with at most
    // 256 colours, follows them. The pixels begin at their offset, or after the table when
    // the offset points into it.
    std::uint64_t tableEnd = FileHeaderSize + headerSize;
    if (headerSize == InfoHeaderSize && compression == BitFields) tableEnd += 12;
    if (bits <= 8) tableEnd += std::uint64_t{colours ? colours : 1u << bits} * (core ? 3 : 4);
    const std::uint64_t pixels = std::max<std::uint64_t>(offset, tableEnd);
    if (pixels > file.size()) return false;
    const std::string_view data = file.substr(pixels);

    if (compression == RunLength8 || compression == RunLength4)
        return bits == (compression == RunLength8 ? 8u : 4u) &&
               RunsComplete(data, rows, compression == RunLength4);
    if (compression != Uncompressed && !(compression == BitFields && (bits == 16 || bits == 32)))
        return false;
    const std::uint64_t rowSize = (static_cast<std::uint64_t>(width) * bits + 31) / 32 * 4;
    return rows <= data.size() / rowSize;
}
