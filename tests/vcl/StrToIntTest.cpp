// SPDX-License-Identifier: GPL-3.0-or-later
// Decimal conversion and its error message.
#include "vcl/StrToInt.h"
#include "vcl/Exceptions.h"

#include <gtest/gtest.h>
#include <string>

using namespace std::string_literals;

namespace {

// The conversion error's message for a text; empty when the text converts.
std::string ErrorFor(const std::string& text) {
    try {
        StrToInt(text);
    } catch (const EConvertError& error) {
        return error.what();
    }
    return {};
}

} // namespace

TEST(StrToInt, ConvertsDecimalTexts) {
    const std::pair<const char*, int> cases[] = {{"0", 0},   {"7", 7},   {"9", 9},
                                                 {"42", 42}, {"-3", -3}, {"+5", 5}};
    for (auto [text, value] : cases) EXPECT_EQ(StrToInt(text), value) << text;
}

// Anything else fails with the conversion error naming the text.
TEST(StrToInt, RejectsOtherTextsWithTheConversionError) {
    for (const char* text : {"x", " ", "", "-", "+", "1a", "+-1", "\\", "99999999999"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ErrorFor(text), "'" + std::string(text) + "' is not a valid integer value");
    }
}

// The message shows a UTF-8 character as itself, and names by an escape what would show as
// nothing or not as itself between the quotes: a byte that is no character or an invisible
// ASCII one by its value, an invisible character of several bytes by its code point.
TEST(StrToInt, ShowsCharactersAndNamesWhatWouldNotShowByAnEscape) {
    const std::pair<std::string, std::string> cases[] = {
        {"é", "é"},
        {"€", "€"},
        {"😀", "😀"},
        {"a\xC3\xA9z", "aéz"},
        {"\xEF\xBF\xBD", "\xEF\xBF\xBD"}, // a replacement character the file really holds
        {"\0"s, "\\x00"},                 // a NUL would end the message
        {"\x01", "\\x01"},
        {"\t", "\\x09"},
        {"\x7F", "\\x7F"},
        {"\xFF", "\\xFF"}, // never a byte of UTF-8
        {"\xC3", "\\xC3"}, // a sequence cut short
        {"\xC3z", "\\xC3z"},
        {"\xA9", "\\xA9"},                            // a continuation without its lead
        {"\xC0\xAF", "\\xC0\\xAF"},                   // an overlong form of '/'
        {"\xED\xA0\x80", "\\xED\\xA0\\x80"},          // a surrogate
        {"\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"}, // past U+10FFFF
        {"\xEF\xBB\xBF", "\\u{FEFF}"},                // a byte-order mark
        {"\xC2\xA0", "\\u{A0}"},                      // a no-break space
        {"\xE2\x80\x8B", "\\u{200B}"},                // a zero-width space
        {"\xE2\x80\xA8", "\\u{2028}"},                // a line separator
        {"\xC2\x85", "\\u{85}"},                      // a control character of two bytes
        {"\xCC\x81", "\\u{301}"},                     // a combining accent would sit on the quote
        {"x\xEF\xBB\xBFy", "x\\u{FEFF}y"},
    };
    for (const auto& [text, shown] : cases) {
        SCOPED_TRACE(shown);
        EXPECT_EQ(ErrorFor(text), "'" + shown + "' is not a valid integer value");
    }
}
