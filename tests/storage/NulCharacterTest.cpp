// A NUL byte in a saved file: refused like any other character that is not a digit, with an
// error message that is not cut short at it.
#include "storage/SavedGame.h"
#include "vcl/Exceptions.h"

#include <gtest/gtest.h>
#include <string>

using namespace std::string_literals;

// In either file, the first NUL in reading order is named by its escape, and the message
// goes on after it: the error box shows the whole sentence.
TEST(NulCharacter, IsNamedByItsEscapeInTheWholeMessage) {
    const std::string cells(64, '0');
    const struct {
        const char* where;
        std::string options, cells;
    } cases[] = {
        {"colour", "0"s + '\0' + "1", cells},
        {"cell", "011", "12"s + '\0' + 'x' + cells},
        {"turn", "01"s + '\0', cells},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        try {
            ParseSavedGame(c.options, c.cells);
            ADD_FAILURE() << "the NUL was read as a digit";
        } catch (const EConvertError& error) {
            EXPECT_STREQ(error.what(), "'\\0' is not a valid integer value");
        }
    }
}
