// SPDX-License-Identifier: GPL-3.0-or-later
// The character a refused saved file is named by: the UTF-8 character at the place of the
// first byte that is not a digit, or an escape where that would show as nothing.
#include "cube/Cells.h"
#include "storage/SavedGame.h"
#include "vcl/Exceptions.h"

#include <gtest/gtest.h>
#include <string>

using namespace std::string_literals;

namespace {

// The conversion error's message for a pair of files; empty when the pair is read.
std::string ErrorFor(const std::string& options, const std::string& cells) {
    try {
        ParseSavedGame(options, cells);
    } catch (const EConvertError& error) {
        return error.what();
    }
    return {};
}

const std::string Cells(CellCount, '0');

} // namespace

// In either file the first character that is not a digit, in reading order, is named. A
// character is a byte as the file is read, so a sequence of several bytes shows whole in
// the message even where the count of characters ends inside it.
TEST(CharacterMessage, NamesTheCharacterAtTheFirstByteThatIsNoDigit) {
    const struct {
        const char* where;
        std::string options, cells, shown;
    } cases[] = {
        {"a NUL as colour", "0"s + '\0' + "1", Cells, "\\x00"},
        {"a NUL among the cells", "011", "12"s + '\0' + 'x' + Cells, "\\x00"},
        {"a NUL as turn", "01"s + '\0', Cells, "\\x00"},
        {"a letter of two bytes as colour", "é11", Cells, "é"},
        {"the second colour of a short file", "1é", Cells, "é"},
        {"a sign of three bytes among the cells", "011", "12€" + Cells, "€"},
        {"an emoji as turn, past the third byte", "01😀", Cells, "😀"},
        {"a cell before a bad turn", "01x", "1é" + Cells, "é"},
        {"a byte-order mark before the options", "\xEF\xBB\xBF"s + "011", Cells, "\\u{FEFF}"},
        {"a no-break space among the cells", "011", "1\xC2\xA0" + Cells, "\\u{A0}"},
        {"a control character as colour", "\x01"s + "11", Cells, "\\x01"},
        {"a byte that is no character", "011", "1\xFF" + Cells, "\\xFF"},
        {"a lead byte before white space", "011", "1\xC3 \xA9" + Cells, "\\xC3"},
        {"a sequence cut short at the file's end", "011", "1\xE2\x82", "\\xE2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        EXPECT_EQ(ErrorFor(c.options, c.cells), "'" + c.shown + "' is not a valid integer value");
    }
}
