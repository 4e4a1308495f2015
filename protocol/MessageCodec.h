// SPDX-License-Identifier: GPL-3.0-or-later
// A message as the bytes of its frame and back. Decoding takes any bytes and either gives a
// message whose every field is in its range or names the first fault; it never throws.
#pragma once

#include "protocol/Fault.h"
#include "protocol/Message.h"

#include <optional>
#include <string>
#include <string_view>

namespace protocol {

// The bytes of a message (without the frame's length).
std::string Encode(const Message& message);

struct Decoded {
    std::optional<protocol::Message> Message;
    // Set when there is no message.
    protocol::Fault Fault = protocol::Fault::UnknownKind;
};

Decoded Decode(std::string_view bytes);

// A name the protocol carries: well-formed UTF-8 of at most LongestNameCharacters characters
// and LongestNameBytes bytes, with no control characters.
bool CarriableName(std::string_view name);

} // namespace protocol
