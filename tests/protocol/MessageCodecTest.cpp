// SPDX-License-Identifier: GPL-3.0-or-later
// The messages' bytes: every kind reads back as written, and a table of wrong bytes is each
// refused with its fault.
#include "protocol/MessageCodec.h"

#include <gtest/gtest.h>

#include <string>

using namespace protocol;

namespace {

// Checks the codec from both sides: messages go through Encode and Decode and must come back
// equal, and byte strings built by hand must match what Encode writes or be refused by Decode. The
// start message from AStart serves three tests, which index into its bytes by fixed offsets, so a
// change to its fields or to the layout moves the numbers they rely on. Names are also tested
// directly through CarriableName.
std::string Bytes(std::initializer_list<int> values) {
    std::string bytes;
    for (int value : values) bytes += static_cast<char>(value);
    return bytes;
}

// A Hello's bytes from its program, version, colour and name.
std::string HelloBytes(const std::string& program, int version, int colour,
                       const std::string& name) {
    // Both length bytes count bytes, not characters. For "glimmora", 1, 4, "Eve" the result is 1,
    // 8, the eight letters, 1, 4, 3 and the three letters, 16 bytes in all.
    return Bytes({1, static_cast<int>(program.size())}) + program + Bytes({version, colour}) +
           static_cast<char>(name.size()) + name;
}

// The occupied cells, 5 and 63, are not those in Moves, so the tests that decode this message pass
// only while the codec does not compare the two.
Start AStart() {
    Start start;
    start.HostPlays = Player::Second;
    start.Cells[5] = StateOf(Player::First);
    start.Cells[63] = StateOf(Player::Second);
    start.FirstToMove = Player::Second;
    start.Moves = {0, 21, 42};
    return start;
}

} // namespace

// Each kind of message, with its fields at the edges of their ranges, decodes to itself.
TEST(MessageCodec, EveryMessageReadsBackAsWritten) {
    // Colours 0 and 9 and cells 0 and 63 are the ends of their ranges; "Ádám" takes six bytes for
    // four characters.
    const Message messages[] = {
        Hello{ProgramName, Version, "Ádám", 9},
        Hello{ProgramName, Version, "", 0},
        Hello{ProgramName, Version, "12345678", 3},
        AStart(),
        Start{},
        Move{0},
        Move{63},
        Request{Proposal::NewGame},
        Request{Proposal::Draw},
        Request{Proposal::Undo},
        Answer{Proposal::Undo, true},
        Answer{Proposal::Draw, false},
        Resign{},
        Heartbeat{},
        Goodbye{Reason::GameFull},
        Goodbye{Reason::BadMessage},
    };
    for (const Message& message : messages) {
        SCOPED_TRACE(message.index());
        const Decoded decoded = Decode(Encode(message));
        // Must stop the test here, because the next line dereferences the message.
        ASSERT_TRUE(decoded.Message);
        EXPECT_EQ(*decoded.Message, message);
    }
}

// The bytes on the wire are those docs/network.md shows.
TEST(MessageCodec, MessagesHaveTheirDocumentedBytes) {
    EXPECT_EQ(Encode(Move{42}), Bytes({3, 42}));
    EXPECT_EQ(Encode(Answer{Proposal::Draw, true}), Bytes({5, 2, 1}));
    EXPECT_EQ(Encode(Hello{ProgramName, Version, "Eve", 4}), HelloBytes("glimmora", 1, 4, "Eve"));
    const std::string start = Encode(AStart());
    // Kind, host's player, 64 cells, player to move, move count and three moves make 71 bytes; the
    // offsets below need that size.
    ASSERT_EQ(start.size(), 1 + 1 + 64 + 1 + 1 + 3u);
    EXPECT_EQ(start[1], 2);
    // Cells begin at offset 2, after the kind and the host's player. The second player's piece
    // travels as 2, although its state in the game is -1.
    EXPECT_EQ(start[2 + 5], 1);
    EXPECT_EQ(start[2 + 63], 2);
    EXPECT_EQ(start.substr(66), Bytes({2, 3, 0, 21, 42}));
}

struct BadBytes {
    const char* What;
    // A std::string rather than a C string, since rows such as 4, 0 contain zero bytes.
    std::string Bytes;
    Fault Expected;
};

// Bytes that are no message of this protocol, each with the fault it is refused for.
TEST(MessageCodec, WrongBytesAreRefusedWithTheirFault) {
    // Each variant below spoils one thing in a valid start, so no other fault can be the one
    // reported.
    std::string start = Encode(AStart());
    std::string startCell = start;
    // Offset 10 is cell 8; a cell's byte may be 0, 1 or 2.
    startCell[10] = 3;
    std::string startPlayer = start;
    startPlayer[1] = 0;
    // The count still says three moves, but only two follow.
    std::string startShort = start.substr(0, start.size() - 1);
    std::string startMove = start;
    startMove.back() = 64;
    // Another version followed by extra bytes still expects OtherVersion, so the version has to be
    // judged before the length. The start of 65 moves carries all 65 bytes, so it is the count
    // itself that is refused.
    const BadBytes table[] = {
        {"an unknown kind", Bytes({9}), Fault::UnknownKind},
        {"kind zero", Bytes({0, 1}), Fault::UnknownKind},
        {"a move without its cell", Bytes({3}), Fault::WrongLength},
        {"a move with a byte too many", Bytes({3, 1, 1}), Fault::WrongLength},
        {"a move off the cube", Bytes({3, 64}), Fault::BadCell},
        {"a move at 255", Bytes({3, 255}), Fault::BadCell},
        {"a request of nothing", Bytes({4, 0}), Fault::BadProposal},
        {"a request of something unknown", Bytes({4, 4}), Fault::BadProposal},
        {"an answer that is neither yes nor no", Bytes({5, 1, 2}), Fault::BadFlag},
        {"an answer without its flag", Bytes({5, 1}), Fault::WrongLength},
        {"a resignation with a byte", Bytes({6, 0}), Fault::WrongLength},
        {"a heartbeat with a byte", Bytes({7, 7}), Fault::WrongLength},
        {"a goodbye for no reason", Bytes({8, 0}), Fault::BadReason},
        {"another program", HelloBytes("glimmer", 1, 0, "Eve"), Fault::NotThisProgram},
        {"another version", HelloBytes("glimmora", 2, 0, "Eve"), Fault::OtherVersion},
        {"another version with other fields", HelloBytes("glimmora", 2, 0, "") + "more",
         Fault::OtherVersion},
        {"a colour of eleven", HelloBytes("glimmora", 1, 10, "Eve"), Fault::BadColour},
        {"a name of nine characters", HelloBytes("glimmora", 1, 0, "123456789"), Fault::BadName},
        {"a name with a control character", HelloBytes("glimmora", 1, 0, "E\nve"), Fault::BadName},
        {"a name that is no UTF-8", HelloBytes("glimmora", 1, 0, "\xc3("), Fault::BadName},
        {"a name longer than its bytes", HelloBytes("glimmora", 1, 0, "Eve").substr(0, 13),
         Fault::WrongLength},
        {"a hello with a byte more", HelloBytes("glimmora", 1, 0, "Eve") + "x", Fault::WrongLength},
        {"a start with a cell of 3", startCell, Fault::BadCell},
        {"a start with player 0", startPlayer, Fault::BadPlayer},
        {"a start short of its last move", startShort, Fault::WrongLength},
        {"a start with a move off the cube", startMove, Fault::BadCell},
        {"a start of 65 moves", start.substr(0, 67) + Bytes({65}) + std::string(65, '\0'),
         Fault::WrongLength},
    };
    for (const BadBytes& bad : table) {
        SCOPED_TRACE(bad.What);
        const Decoded decoded = Decode(bad.Bytes);
        EXPECT_FALSE(decoded.Message);
        EXPECT_EQ(decoded.Fault, bad.Expected);
    }
}

// Names are carried as typed, up to eight characters however many bytes each takes.
TEST(MessageCodec, NamesAreEightCharactersOfUtf8) {
    EXPECT_TRUE(CarriableName("ŐŐŐŐŐŐŐŐ"));
    // Nine bytes but six characters, the first taking four bytes.
    EXPECT_TRUE(CarriableName("\xf0\x9f\x8e\xb2 dice"));
    EXPECT_FALSE(CarriableName("ŐŐŐŐŐŐŐŐŐ"));
    // Exactly eight characters, so only the tab can be the reason for refusal.
    EXPECT_FALSE(CarriableName("tab\there"));
    EXPECT_FALSE(CarriableName("del\x7f"));
    EXPECT_FALSE(CarriableName("\xed\xa0\x80")); // a surrogate
}
