// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds the network protocol's reader any bytes a peer could send, in pieces of the sizes the
// first byte chooses, and checks that each message it reads is written back as the very
// bytes it came in and that the referee judges it in every stage without fault of its own.
#include "protocol/Frames.h"
#include "protocol/MessageCodec.h"
#include "protocol/Referee.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// Stops the run with a message; libFuzzer keeps the input that led here.
void Require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "protocol_fuzzer: %s\n", what);
    std::abort();
}

void Judge(const protocol::Message& message) {
    for (protocol::Stage stage :
         {protocol::Stage::Greeting, protocol::Stage::Setting, protocol::Stage::Playing}) {
        protocol::Situation situation;
        situation.Stage = stage;
        situation.Running = true;
        (void)protocol::Check(situation, message);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::size_t piece = data[0] % 16 + 1;
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    protocol::FrameReader reader;
    for (std::size_t at = 0; at < bytes.size() && !reader.Fault(); at += piece) {
        reader.Add(bytes.substr(at, piece));
        while (const std::optional<std::string> payload = reader.Next()) {
            Require(!payload->empty() && payload->size() <= protocol::LargestPayload,
                    "a message that no frame may hold");
            const protocol::Decoded decoded = protocol::Decode(*payload);
            if (!decoded.Message) continue;
            Require(protocol::Encode(*decoded.Message) == *payload,
                    "a message that is not written back as it came");
            Judge(*decoded.Message);
        }
    }
    return 0;
}
