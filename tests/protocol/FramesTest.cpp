// SPDX-License-Identifier: GPL-3.0-or-later
// The frames around the messages: cut from bytes however they arrive, and a frame that is
// empty or over the limit ends the reading.
#include "protocol/Frames.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace protocol;

namespace {

// The messages the reader cuts from the bytes, given in pieces of `piece` bytes.
std::vector<std::string> Cut(const std::string& bytes, std::size_t piece, FrameReader& reader) {
    std::vector<std::string> messages;
    for (std::size_t at = 0; at < bytes.size(); at += piece) {
        reader.Add(std::string_view(bytes).substr(at, piece));
        while (std::optional<std::string> message = reader.Next()) messages.push_back(*message);
    }
    return messages;
}

} // namespace

// Messages arrive whole whether the bytes come one at a time, in odd pieces or all at once.
TEST(Frames, MessagesArriveWholeFromPiecesOfAnySize) {
    const std::vector<std::string> sent{"a", std::string(LargestPayload, 'x'), "\x03\x2a",
                                        std::string(300, '\0')};
    std::string bytes;
    for (const std::string& message : sent) bytes += Framed(message);
    for (std::size_t piece : {std::size_t{1}, std::size_t{7}, std::size_t{1024}, bytes.size()}) {
        SCOPED_TRACE(piece);
        FrameReader reader;
        EXPECT_EQ(Cut(bytes, piece, reader), sent);
        EXPECT_FALSE(reader.Fault());
        EXPECT_FALSE(reader.Partial());
    }
}

// A frame holds 1 KiB at most, its two bytes of length included.
TEST(Frames, AFrameIsAtMostOneKibibyte) {
    EXPECT_EQ(Framed(std::string(LargestPayload, 'x')).size(), 1024u);
    EXPECT_EQ(Framed("ab"), std::string("\0\2ab", 4));
    EXPECT_THROW(Framed(std::string(LargestPayload + 1, 'x')), std::length_error);
    EXPECT_THROW(Framed(""), std::length_error);
}

// A length over the limit is refused as soon as its two bytes are in, before the rest
// arrives; so is an empty frame; nothing after it is read.
TEST(Frames, AWrongLengthEndsTheReading) {
    const struct {
        const char* What;
        std::string Bytes;
        Fault Expected;
    } table[] = {
        {"1023 bytes", std::string("\x03\xff", 2), Fault::FrameTooLong},
        {"65535 bytes", std::string("\xff\xff", 2), Fault::FrameTooLong},
        {"no bytes", std::string("\0\0", 2), Fault::EmptyFrame},
    };
    for (const auto& wrong : table) {
        SCOPED_TRACE(wrong.What);
        FrameReader reader;
        EXPECT_TRUE(Cut(wrong.Bytes + Framed("later"), 1, reader).empty());
        EXPECT_EQ(reader.Fault(), wrong.Expected);
    }
}
