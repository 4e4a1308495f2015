// Decimal conversion and its error message.
#include "vcl/StrToInt.h"
#include "vcl/Exceptions.h"

#include <gtest/gtest.h>

TEST(StrToInt, ConvertsDecimalTexts) {
    const std::pair<const char*, int> cases[] = {{"0", 0},   {"7", 7},   {"9", 9},
                                                 {"42", 42}, {"-3", -3}, {"+5", 5}};
    for (auto [text, value] : cases) EXPECT_EQ(StrToInt(text), value) << text;
}

// A NUL, which would end the message, is named by its escape.
TEST(StrToInt, NamesANulByItsEscape) {
    try {
        StrToInt(std::string_view("\0", 1));
        ADD_FAILURE() << "converted";
    } catch (const EConvertError& error) {
        EXPECT_STREQ(error.what(), "'\\0' is not a valid integer value");
    }
}

// Anything else fails with the conversion error naming the text.
TEST(StrToInt, RejectsOtherTextsWithTheConversionError) {
    for (const char* text : {"x", " ", "", "-", "+", "1a", "+-1", "\t", "99999999999"}) {
        SCOPED_TRACE(text);
        try {
            StrToInt(text);
            ADD_FAILURE() << "converted";
        } catch (const EConvertError& error) {
            EXPECT_EQ(std::string(error.what()),
                      "'" + std::string(text) + "' is not a valid integer value");
        }
    }
}
