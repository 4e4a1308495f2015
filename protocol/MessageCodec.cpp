// SPDX-License-Identifier: GPL-3.0-or-later
#include "protocol/MessageCodec.h"

#include "files/Utf8.h"

#include <type_traits>

namespace protocol {

namespace {

// The first byte of each message.
enum class Kind : std::uint8_t {
    // These numbers travel as the first byte, so changing one breaks the exchange with a program
    // that still uses the old number.
    Hello = 1,
    Start = 2,
    Move = 3,
    Request = 4,
    Answer = 5,
    Resign = 6,
    Heartbeat = 7,
    Goodbye = 8,
};

// A cell's state on the wire: 0 empty, 1 the first player's piece, 2 the second's.
constexpr int WireState(int state) {
    // Only 0 and the first player's state are tested; any other value is written as 2.
    return state == 0 ? 0 : state == StateOf(Player::First) ? 1 : 2;
}

// Builds a message from front to back: the constructor writes the kind, and the fields follow in
// the order of the calls. Values are not checked here, so the caller must pass ones that fit.
// Bytes can be called only on an rvalue because it moves the result out and ends the writer's use.
class Writer {
public:
    explicit Writer(Kind kind) { Byte(static_cast<int>(kind)); }
    // Keeps the low 8 bits: 255 is the largest value that arrives whole, and 256 would be written
    // as 0.
    void Byte(int value) { bytes += static_cast<char>(static_cast<unsigned char>(value)); }
    void Text(const std::string& text) {
        // The length takes one byte, so a text may have at most 255 bytes.
        Byte(static_cast<int>(text.size()));
        bytes += text;
    }
    std::string Bytes() && { return std::move(bytes); }

private:
    std::string bytes;
};

// Encode picks among these overloads by the type held in the variant, so a new kind of message
// needs its own overload. Each must write its fields in the order in which Decode reads them.
std::string EncodeOne(const Hello& hello) {
    Writer writer(Kind::Hello);
    writer.Text(hello.Program);
    writer.Byte(hello.ProtocolVersion);
    writer.Byte(hello.Colour);
    writer.Text(hello.Name);
    return std::move(writer).Bytes();
}

// The fixed part is 68 bytes: the kind, the host's player, 64 cells, the first to move and the
// count. Each move adds one, so 64 moves make 132 bytes.
std::string EncodeOne(const Start& start) {
    Writer writer(Kind::Start);
    writer.Byte(Number(start.HostPlays));
    for (int state : start.Cells) writer.Byte(WireState(state));
    writer.Byte(Number(start.FirstToMove));
    writer.Byte(static_cast<int>(start.Moves.size()));
    for (int cell : start.Moves) writer.Byte(cell);
    return std::move(writer).Bytes();
}

std::string EncodeOne(const Move& move) {
    Writer writer(Kind::Move);
    writer.Byte(move.Cell);
    return std::move(writer).Bytes();
}

std::string EncodeOne(const Request& request) {
    Writer writer(Kind::Request);
    writer.Byte(static_cast<int>(request.What));
    return std::move(writer).Bytes();
}

std::string EncodeOne(const Answer& answer) {
    Writer writer(Kind::Answer);
    writer.Byte(static_cast<int>(answer.What));
    writer.Byte(answer.Accepted ? 1 : 0);
    return std::move(writer).Bytes();
}

std::string EncodeOne(const Resign&) {
    return std::move(Writer(Kind::Resign)).Bytes();
}

std::string EncodeOne(const Heartbeat&) {
    return std::move(Writer(Kind::Heartbeat)).Bytes();
}

std::string EncodeOne(const Goodbye& goodbye) {
    Writer writer(Kind::Goodbye);
    writer.Byte(static_cast<int>(goodbye.Why));
    return std::move(writer).Bytes();
}

// Reads the fields of a message in order; the first that is missing or out of its range
// sets the fault, and every read after it gives nothing.
class Reader {
public:
    // The reader only views the bytes, so they must outlive it; Text returns a copy.
    explicit Reader(std::string_view bytes) : bytes(bytes) {}

    std::optional<int> Byte() {
        if (fault) return std::nullopt;
        if (at >= bytes.size()) return Fail(Fault::WrongLength);
        return static_cast<unsigned char>(bytes[at++]);
    }
    // A byte of 1 to `largest`.
    std::optional<int> Choice(int largest, Fault wrong) {
        const std::optional<int> value = Byte();
        // A missing byte passes through as no value and keeps the WrongLength that Byte recorded.
        if (value && (*value < 1 || *value > largest)) return Fail(wrong);
        return value;
    }
    std::optional<Player> APlayer() {
        const std::optional<int> number = Choice(2, Fault::BadPlayer);
        if (!number) return std::nullopt;
        return *number == 1 ? Player::First : Player::Second;
    }
    std::optional<int> Cell() {
        const std::optional<int> cell = Byte();
        if (cell && *cell >= CellCount) return Fail(Fault::BadCell);
        return cell;
    }
    std::optional<std::string> Text() {
        const std::optional<int> length = Byte();
        if (!length) return std::nullopt;
        // Compares with what is left; the position never passes the end, so the subtraction cannot
        // wrap. Of 10 bytes with 3 read, 7 are left, and a length of 8 fails.
        if (bytes.size() - at < static_cast<std::size_t>(*length)) {
            Fail(Fault::WrongLength);
            return std::nullopt;
        }
        std::string text(bytes.substr(at, static_cast<std::size_t>(*length)));
        at += static_cast<std::size_t>(*length);
        return text;
    }
    std::nullopt_t Fail(Fault why) {
        if (!fault) fault = why;
        return std::nullopt;
    }
    // What was read is no message: the fault, or else a message short of its fields.
    Decoded Failed() const {
        Decoded decoded;
        decoded.Fault = fault.value_or(Fault::WrongLength);
        return decoded;
    }
    // The message, if every field was read and no byte is left over.
    Decoded Finish(Message message) {
        // A Resign of two bytes stops at 1 of 2 and becomes WrongLength. A fault recorded earlier
        // wins over the message passed in, so callers may come here after a failed range check.
        if (!fault && at != bytes.size()) fault = Fault::WrongLength;
        if (fault) return Failed();
        Decoded decoded;
        decoded.Message.emplace(std::move(message));
        return decoded;
    }

private:
    std::string_view bytes;
    std::size_t at = 0;
    std::optional<Fault> fault;
};

// The program and the version come first, so that any later version can be told apart
// whatever its other fields.
Decoded DecodeHello(Reader& reader) {
    Hello hello;
    const std::optional<std::string> program = reader.Text();
    // Returns at once, so that nothing in the remaining fields matters. The comma records the
    // fault first and then builds the result from it.
    if (program && *program != ProgramName)
        return reader.Fail(Fault::NotThisProgram), reader.Failed();
    const std::optional<int> version = reader.Byte();
    if (version && *version != Version) return reader.Fail(Fault::OtherVersion), reader.Failed();
    const std::optional<int> colour = reader.Byte();
    if (colour && *colour >= ColourCount) reader.Fail(Fault::BadColour);
    const std::optional<std::string> name = reader.Text();
    // The name still holds a value here, so the test below lets it through, and Finish turns the
    // recorded fault into the result.
    if (name && !CarriableName(*name)) reader.Fail(Fault::BadName);
    if (!program || !version || !colour || !name) return reader.Failed();
    return reader.Finish(Hello{*program, *version, *name, *colour});
}

// Reads on after a fault instead of leaving at each step: later reads give nothing, and the
// half-filled Start is dropped at the end. Only the form is checked here; a cell listed twice
// among the moves passes.
Decoded DecodeStart(Reader& reader) {
    Start start;
    const std::optional<Player> host = reader.APlayer();
    for (int& state : start.Cells) {
        const std::optional<int> wire = reader.Byte();
        if (wire && *wire > 2) reader.Fail(Fault::BadCell);
        // Undoes WireState. A 3 would become the second player's piece, but the fault is already
        // set, so that state never leaves this function.
        state = !wire || *wire == 0 ? 0 : StateOf(*wire == 1 ? Player::First : Player::Second);
    }
    const std::optional<Player> first = reader.APlayer();
    const std::optional<int> count = reader.Byte();
    if (count && *count > CellCount) reader.Fail(Fault::WrongLength);
    // With a count above the limit the fault is set, so each Cell call gives nothing and no move
    // is stored.
    for (int move = 0; count && move < *count; ++move)
        if (const std::optional<int> cell = reader.Cell()) start.Moves.push_back(*cell);
    if (!host || !first || !count) return reader.Failed();
    start.HostPlays = *host;
    start.FirstToMove = *first;
    return reader.Finish(start);
}

} // namespace

std::string Encode(const Message& message) {
    return std::visit([](const auto& one) { return EncodeOne(one); }, message);
}

// Takes the payload without its frame length. Each path ends in Finish or Failed, so the result
// carries either a message or a fault.
Decoded Decode(std::string_view bytes) {
    Reader reader(bytes);
    const std::optional<int> kind = reader.Byte();
    if (!kind) return reader.Failed();
    // The enum has a fixed underlying type, so casting any byte is well defined; a number without
    // a case, such as 0 or 9, falls through to UnknownKind at the end.
    switch (static_cast<Kind>(*kind)) {
    case Kind::Hello:
        return DecodeHello(reader);
    case Kind::Start:
        return DecodeStart(reader);
    case Kind::Move: {
        const std::optional<int> cell = reader.Cell();
        return cell ? reader.Finish(Move{*cell}) : reader.Failed();
    }
    case Kind::Request: {
        // The 3 is the highest Proposal and keeps the cast within the enum; it must grow with the
        // enum, here and for Answer.
        const std::optional<int> what = reader.Choice(3, Fault::BadProposal);
        return what ? reader.Finish(Request{static_cast<Proposal>(*what)}) : reader.Failed();
    }
    case Kind::Answer: {
        const std::optional<int> what = reader.Choice(3, Fault::BadProposal);
        const std::optional<int> accepted = reader.Byte();
        // A flag of 2 still counts as read, and Finish then reports BadFlag.
        if (accepted && *accepted > 1) reader.Fail(Fault::BadFlag);
        if (!what || !accepted) return reader.Failed();
        return reader.Finish(Answer{static_cast<Proposal>(*what), *accepted == 1});
    }
    case Kind::Resign:
        return reader.Finish(Resign{});
    case Kind::Heartbeat:
        return reader.Finish(Heartbeat{});
    case Kind::Goodbye: {
        // The 4 is the highest Reason and must grow with that enum.
        const std::optional<int> why = reader.Choice(4, Fault::BadReason);
        return why ? reader.Finish(Goodbye{static_cast<Reason>(*why)}) : reader.Failed();
    }
    }
    return reader.Fail(Fault::UnknownKind), reader.Failed();
}

// Both limits apply: eight characters of 4 bytes fill the 32 bytes exactly, while nine plain
// letters fail on the character count. An empty name passes. Control characters below 0x20 and
// 0x7f are refused wherever they stand.
bool CarriableName(std::string_view name) {
    if (name.size() > LongestNameBytes) return false;
    std::size_t characters = 0;
    while (!name.empty()) {
        const std::optional<TUtf8Character> c = FirstUtf8Character(name);
        if (!c || c->CodePoint < 0x20 || c->CodePoint == 0x7f) return false;
        name.remove_prefix(c->Length);
        ++characters;
    }
    return characters <= LongestNameCharacters;
}

} // namespace protocol
