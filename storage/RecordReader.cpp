// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/RecordReader.h"

#include "cube/Player.h"
#include "files/PosixFile.h"
#include "files/Utf8.h"
#include "storage/MoveNotation.h"
#include "storage/RecordError.h"
#include "storage/RecordSyntax.h"
#include "storage/Replay.h"

#include <fcntl.h>

#include <algorithm>
#include <bitset>
#include <vector>

namespace {

// A value quoted in a reason is cut there, so that a long line makes a short message.
constexpr int LongestQuote = 32;

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// The result is a view into the same text, empty when the text holds only blanks.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// The words of a text, split at blanks.
std::vector<std::string_view> Words(std::string_view text) {
    // The words are views and last only as long as the text. A run of blanks adds no empty word.
    std::vector<std::string_view> words;
    for (std::size_t at = 0; at < text.size();) {
        if (IsBlank(text[at])) {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < text.size() && !IsBlank(text[end])) ++end;
        words.push_back(text.substr(at, end - at));
        at = end;
    }
    return words;
}

// The characters of well-formed UTF-8 text; nothing where it is not.
std::optional<std::vector<char32_t>> Characters(std::string_view text) {
    std::vector<char32_t> characters;
    while (!text.empty()) {
        const std::optional<TUtf8Character> c = FirstUtf8Character(text);
        if (!c) return std::nullopt;
        characters.push_back(c->CodePoint);
        text.remove_prefix(c->Length);
    }
    // Empty text gives an empty list, which is a value and not the failure.
    return characters;
}

// Text in double quotes, its first characters only when it is long: UTF-8 text, cut at the
// edge of a character.
std::string Quoted(std::string_view text) {
    std::size_t length = 0;
    // The character is used without a test, so the text must be known to be UTF-8. Line checks
    // that before it passes on anything that is quoted.
    for (int count = 0; length < text.size() && count < LongestQuote; ++count)
        length += FirstUtf8Character(text.substr(length))->Length;
    // Text of 40 characters shows its first 32 and an ellipsis; text of exactly 32 is shown whole.
    return "\"" + std::string(text.substr(0, length)) + (length < text.size() ? "…\"" : "\"");
}

// "a, b, c or d".
template <class Names> std::string Listed(const Names& names) {
    std::string text;
    for (std::size_t k = 0; k < names.size(); ++k) {
        if (k > 0) text += k + 1 == names.size() ? " or " : ", ";
        text += names[k];
    }
    return text;
}

// Built from engine::Levels, so the messages follow that list when it changes.
std::string StrengthNames() {
    std::vector<std::string> names;
    for (engine::Level level : engine::Levels) names.emplace_back(engine::LevelName(level));
    return Listed(names);
}

// The two ranges are U+0000 to U+001F, and U+007F to U+009F; U+00A0 is the first character past
// them that is let through.
bool IsControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c < 0xA0);
}

// Reads one text once. Read hands each line to Line, which passes it to the format check, a field
// or the moves; they share the record, the line number and the set of fields seen. An empty replay
// means that fields may still come, a filled one that the moves have begun. Each fault leaves
// through Fail as an exception, so Read returns a record only after all checks. The reader keeps a
// view and a reference: the text and the file name must outlive it.
class Reader {
public:
    Reader(std::string_view text, const std::string& file) : text(text), file(file) {}

    GameRecord Read() {
        std::size_t at = 0;
        while (at < text.size()) {
            // A last line without a newline makes find return npos, which min turns into the end
            // of the text.
            const std::size_t end = std::min(text.find('\n', at), text.size());
            std::string_view line = text.substr(at, end - at);
            // Takes the rest of a "\r\n" line end, which Trimmed would leave, as it knows only
            // spaces and tabs.
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            at = end + 1;
            // Counted before the line is parsed, so that Fail names this line.
            ++number;
            Line(Trimmed(line));
        }
        // Empty text never enters the loop; an empty format line raises the fault for it.
        if (number == 0) FormatLine({});
        // With no line of moves nothing has begun the replay. Begin must run here, both to find
        // missing fields and because Check reads the replay.
        if (!replay) Begin("the record has no ");
        Check();
        return record;
    }

private:
    // Does not return, and the callers rely on it: they use the value they have just tested
    // without an else.
    [[noreturn]] void Fail(const std::string& reason) const {
        throw RecordError(file, number == 0 ? 1 : number, reason);
    }

    void Line(std::string_view line) {
        // The first line must be the format line: no comment or blank line may come before it.
        if (number == 1) return FormatLine(line);
        // Must come before the fields and moves, since Quoted and Name decode their text without a
        // test of their own.
        if (!Characters(line)) Fail("the line is not UTF-8 text");
        if (line.empty() || line.front() == '#') return;
        // Only the first colon splits the line, so a value may hold more of them, as the time in a
        // date does. A line with no colon is taken as moves.
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos) return Moves(line);
        Field(Trimmed(line.substr(0, colon)), Trimmed(line.substr(colon + 1)));
    }

    void FormatLine(std::string_view line) {
        if (line == RecordFormatLine) return;
        const std::string_view prefix = RecordFormatName;
        // substr throws when it starts past the end, so the start is held to the length of a line
        // shorter than the name.
        const std::string_view version = Trimmed(line.substr(std::min(prefix.size(), line.size())));
        // Tells another version from another kind of file: "glimmora record 2" is named as version
        // 2, while "glimmora records" fails the blank after the name and gets the general reason.
        if (line.size() > prefix.size() && line.substr(0, prefix.size()) == prefix &&
            IsBlank(line[prefix.size()]) && !version.empty() && version.size() <= 9 &&
            version.find_first_not_of("0123456789") == std::string::npos)
            Fail("this is version " + std::string(version) + " of the game record format; " +
                 "this program reads version " + std::to_string(RecordFormatVersion));
        Fail("not a game record: the first line is not \"" + std::string(RecordFormatLine) + "\"");
    }

    void Field(std::string_view key, std::string_view value) {
        const auto known = std::find(RecordFieldKeys.begin(), RecordFieldKeys.end(), key);
        if (known == RecordFieldKeys.end()) Fail("unknown field " + Quoted(key));
        // The place in the table is the value of the enum, so RecordFieldKeys and RecordField must
        // keep the same order.
        const auto field = static_cast<RecordField>(known - RecordFieldKeys.begin());
        const std::size_t index = static_cast<std::size_t>(field);
        // The replay was set up from the fields, so a field after the moves would come too late to
        // count.
        if (replay) Fail("the \"" + std::string(key) + "\" line comes after the moves");
        if (seen[index]) Fail("a second \"" + std::string(key) + "\" line");
        seen[index] = true;
        switch (field) {
        case RecordField::Name1:
        case RecordField::Name2:
            // Name1 and Name2 are neighbours in the enum, so the difference is the side, 0 or 1.
            // The player and colour fields work the same way.
            return Name(static_cast<int>(field) - static_cast<int>(RecordField::Name1), value);
        case RecordField::Player1:
        case RecordField::Player2:
            return Player(static_cast<int>(field) - static_cast<int>(RecordField::Player1), value);
        case RecordField::Colour1:
        case RecordField::Colour2:
            return Colour(static_cast<int>(field) - static_cast<int>(RecordField::Colour1), value);
        case RecordField::Date:
            return Date(value);
        case RecordField::Result:
            return Result(value);
        case RecordField::Start:
            return Start(value);
        }
    }

    void Name(int side, std::string_view value) {
        const std::string whose = "the name of player " + std::to_string(side + 1);
        // The size comes first: a single quote mark would pass as both the first and the last
        // character.
        if (value.size() < 2 || value.front() != '"' || value.back() != '"')
            Fail(whose + " is not in double quotes");
        const std::string_view name = value.substr(1, value.size() - 2);
        // The whole line is known to be UTF-8 and a quote mark is one byte, so the part between
        // the marks decodes too.
        const std::vector<char32_t> characters = *Characters(name);
        if (std::any_of(characters.begin(), characters.end(), IsControl))
            Fail(whose + " holds a control character");
        // Counts code points, not bytes: eight letters of two bytes each still fit.
        if (characters.size() > LongestRecordName)
            Fail(whose + " " + Quoted(name) + " is longer than " +
                 std::to_string(LongestRecordName) + " characters");
        record.Sides[side].Name = name;
    }

    void Player(int side, std::string_view value) {
        const std::vector<std::string_view> words = Words(value);
        RecordSide& seat = record.Sides[side];
        if (words.size() == 1 && words[0] == PersonWord) {
            seat.Computer = std::nullopt;
            return;
        }
        // The word without a strength, or with anything after it, falls through to the last
        // reason.
        if (words.size() == 2 && words[0] == ComputerWord) {
            seat.Computer = engine::LevelNamed(words[1]);
            if (seat.Computer) return;
            Fail("unknown strength " + Quoted(words[1]) + " of the computer (" + StrengthNames() +
                 ")");
        }
        Fail("player " + std::to_string(side + 1) + " is neither \"" + std::string(PersonWord) +
             "\" nor \"" + std::string(ComputerWord) + "\" with its strength (" + StrengthNames() +
             ")");
    }

    void Colour(int side, std::string_view value) {
        if (value.size() != 1 || value[0] < '0' || value[0] > '9')
            Fail("the colour of player " + std::to_string(side + 1) +
                 " is not a digit from 0 to 9");
        record.Sides[side].Colour = value[0] - '0';
    }

    void Date(std::string_view value) {
        // DateOf checks the calendar as well as the form, so 2023-02-29 is refused here too.
        const std::optional<RecordDate> date = DateOf(value);
        if (!date)
            Fail("the date " + Quoted(value) +
                 " is not a date and time of the form 2024-05-01T14:03:27+02:00");
        record.Date = *date;
    }

    void Result(std::string_view value) {
        const auto known = std::find(RecordResultNames.begin(), RecordResultNames.end(), value);
        if (known == RecordResultNames.end())
            Fail("unknown result " + Quoted(value) + " (" + Listed(RecordResultNames) + ")");
        // Relies on RecordResultNames being in the order of RecordResult.
        record.Result = static_cast<RecordResult>(known - RecordResultNames.begin());
        // The result can be judged only after the moves; Check needs this line to report a
        // contradiction where it was written.
        resultLine = number;
    }

    void Start(std::string_view value) {
        const std::vector<std::string_view> words = Words(value);
        const auto digits = [](std::string_view word) {
            return word.find_first_not_of("0123456789") == std::string_view::npos;
        };
        // The lengths are settled here, before the loop indexes CellCount digits and the turn is
        // read from a single one.
        if (words.size() != 2 || words[0].size() != CellCount || words[1].size() != 1 ||
            !digits(words[0]) || !digits(words[1]))
            Fail("the start is not the 64 cells' digits and the turn digit");
        for (int cell = 0; cell < CellCount; ++cell) {
            const int digit = words[0][cell] - '0';
            // The file writes 2 for a cell of player 2, which becomes the state StateOf gives that
            // player; the other digits are stored as they are.
            record.StartCells[cell] = digit == 2 ? StateOf(Player::Second) : digit;
        }
        record.StartTurn = words[1][0] - '0';
    }

    void Moves(std::string_view line) {
        // The first line of moves closes the fields; later lines go on with the same replay.
        if (!replay) Begin("the moves begin before the ");
        for (std::string_view word : Words(line)) {
            const std::optional<int> cell = MoveCell(word);
            if (!cell)
                Fail(Quoted(word) +
                     " is not a move: a move is a layer 1 to 4, a row a to d and a column 1 to "
                     "4, such as 2c1");
            // Play returns the reason when it refuses a move and an empty string otherwise, so the
            // record receives only moves that were played.
            if (const std::string refused = replay->Play(*cell); !refused.empty()) Fail(refused);
            record.Moves.push_back(*cell);
        }
    }

    // The fields are complete: the moves start from the start's position. `missing` begins
    // the reason when a field is not.
    void Begin(const std::string& missing) {
        // The first missing key in the table's order is the one named. Only the start may be
        // absent: the record then keeps its empty cube and turn 0.
        for (std::size_t k = 0; k < RecordFieldKeys.size(); ++k)
            if (!seen[k] && static_cast<RecordField>(k) != RecordField::Start)
                Fail(missing + "\"" + std::string(RecordFieldKeys[k]) + "\" line");
        replay.emplace(record.StartCells, record.StartTurn);
    }

    // The result holds with what the rules make of the moves.
    void Check() {
        // Begin has run by now on every path, so the replay holds a value.
        const std::optional<RecordResult> rules = replay->Result();
        // An optional equals a plain value only when it holds that value, so a game without a
        // result goes on to the next test.
        if (rules == record.Result) return;
        // A game the rules leave without a result may have stopped for any other reason.
        if (!rules && record.Result != RecordResult::FirstWon &&
            record.Result != RecordResult::SecondWon && record.Result != RecordResult::Drawn)
            return;
        // Two cases are left: the rules give another result than the record, or they give none and
        // the record claims a win or a draw. A record "drawn" whose moves give player 1 a line
        // ends with "player 1 has four in a line".
        const std::string end = rules == RecordResult::FirstWon    ? "player 1 has four in a line"
                                : rules == RecordResult::SecondWon ? "player 2 has four in a line"
                                : rules == RecordResult::Drawn
                                    ? "the cube is full without a line"
                                    : "no player has four in a line and the cube is not full";
        // By now the number is that of the last line; Fail should point at the result instead.
        number = resultLine;
        Fail("the result \"" + std::string(NameOf(record.Result)) +
             "\" contradicts the moves: " + end);
    }

    const std::string_view text;
    const std::string& file;
    // The line being read, from 1.
    int number = 0;
    // Set whenever Check runs, because Begin refuses a record without a result line.
    int resultLine = 0;
    // One bit for each field, at its place in RecordFieldKeys.
    std::bitset<RecordFieldKeys.size()> seen;
    GameRecord record;
    // From the first move on.
    std::optional<Replay> replay;
};

} // namespace

GameRecord ParseRecord(std::string_view text, const std::string& file) {
    return Reader(text, file).Read();
}

GameRecord ReadRecord(const std::string& path) {
    const TFileBytes read = ReadRegularFile(AT_FDCWD, path, LargestRecordFile);
    // Tested before the general failure, so that the reason names the limit.
    if (read.Result == TFileBytes::TooLarge)
        throw RecordError(path, 0, "larger than 1 MiB, which no game record is");
    if (read.Result != TFileBytes::Read) throw RecordError(path, 0, read.Reason);
    return ParseRecord(read.Bytes, path);
}
