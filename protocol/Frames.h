// SPDX-License-Identifier: GPL-3.0-or-later
// Messages travel in frames: two bytes of length (most significant first), then that many
// bytes of the message; a frame holds at most 1 KiB in all.
#pragma once

#include "protocol/Fault.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace protocol {

inline constexpr std::size_t LargestFrame = 1024;
inline constexpr std::size_t LengthBytes = 2;
inline constexpr std::size_t LargestPayload = LargestFrame - LengthBytes;

// The frame of a message of 1 to LargestPayload bytes.
std::string Framed(std::string_view payload);

// Cuts the bytes that arrive, in pieces of any size, into the messages of their frames. It
// never holds more than one frame and what the last Add brought.
class FrameReader {
public:
    // The bytes that arrived next.
    void Add(std::string_view bytes) { buffer.append(bytes); }
    // The next whole message, if one has arrived; none once a frame is wrong, which Fault
    // then names.
    std::optional<std::string> Next();
    std::optional<protocol::Fault> Fault() const { return fault; }
    // Bytes of a frame not yet complete are waiting.
    bool Partial() const { return !buffer.empty(); }

private:
    std::string buffer;
    std::optional<protocol::Fault> fault;
};

} // namespace protocol
