// SPDX-License-Identifier: GPL-3.0-or-later
#include "protocol/Frames.h"

#include <stdexcept>

namespace protocol {

// Puts a length before each outgoing message and cuts the incoming bytes back into messages, one
// for each successful call of Next.
std::string Framed(std::string_view payload) {
    if (payload.empty() || payload.size() > LargestPayload)
        throw std::length_error("A message of " + std::to_string(payload.size()) +
                                " bytes does not fit a frame.");
    std::string frame;
    // For 300 bytes the two length bytes are 1 and 44, which Next joins again as 1 * 256 + 44.
    frame += static_cast<char>(payload.size() >> 8);
    frame += static_cast<char>(payload.size() & 0xff);
    frame += payload;
    return frame;
}

std::optional<std::string> FrameReader::Next() {
    if (fault || buffer.size() < LengthBytes) return std::nullopt;
    const std::size_t length = static_cast<std::size_t>(static_cast<unsigned char>(buffer[0]))
                                   << 8 |
                               static_cast<unsigned char>(buffer[1]);
    // After a wrong length nothing tells where the next frame starts, so the fault stays set and
    // the waiting bytes are dropped.
    if (length == 0 || length > LargestPayload) {
        fault = length == 0 ? Fault::EmptyFrame : Fault::FrameTooLong;
        buffer.clear();
        return std::nullopt;
    }
    if (buffer.size() < LengthBytes + length) return std::nullopt;
    std::string payload = buffer.substr(LengthBytes, length);
    buffer.erase(0, LengthBytes + length);
    return payload;
}

} // namespace protocol
