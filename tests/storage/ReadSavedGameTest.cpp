// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the saved game from the folder's two files, as the player: what each content of them
// reads as, and what is refused, a pipe, a file the player may not read or one too large to be
// a saved game included.
#include "SavedGameFiles.h"
#include "ThePlayer.h"
#include "WorkingFolder.h"
#include "cube/Cells.h"
#include "storage/SavedGame.h"
#include "vcl/Exceptions.h"

#include <gtest/gtest.h>

namespace {

// The position with white space of every kind between its digits.
std::string Spread(const std::string& cells) {
    std::string spread;
    for (std::size_t k = 0; k < cells.size(); ++k)
        spread += cells.substr(k, 1) + (PositionOf(int(k)) == PositionCount - 1 ? "\r\n"
                                        : k % 5 == 0                            ? " \t\v\f"
                                                                                : "");
    return spread;
}

const ReaderCase Cases[] = {
    {"PlainDigits", TextFile("451"), TextFile(SavedPosition), "451", SavedPosition, ""},
    {"WhiteSpaceInBothFiles", TextFile(" 4\t5\r\n\v\f1 "), TextFile(Spread(SavedPosition)), "451",
     SavedPosition, ""},
    {"TrailingCharactersIgnored", TextFile("451x9"), TextFile(SavedPosition + "7x\n?"), "451",
     SavedPosition, ""},
    {"StrayStatesThreeToNine", TextFile("451"), TextFile(Padded("3456789")), "451",
     Padded("3456789"), ""},
    {"TurnSeven", TextFile("017"), TextFile(SavedPosition), "017", SavedPosition, ""},
    {"HighestColours", TextFile("981"), TextFile(SavedPosition), "981", SavedPosition, ""},

    {"LetterAsFirstColour", TextFile("x51"), TextFile(SavedPosition), "", "", NotAnInteger("x")},
    {"MinusAsSecondColour", TextFile("4-1"), TextFile(SavedPosition), "", "", NotAnInteger("-")},
    {"LetterAsTurn", TextFile("45z"), TextFile(SavedPosition), "", "", NotAnInteger("z")},
    {"LetterAsFirstCell", TextFile("451"), TextFile(WithCell(SavedPosition, 0, 'a')), "", "",
     NotAnInteger("a")},
    {"PlusAsMiddleCell", TextFile("451"), TextFile(WithCell(SavedPosition, 30, '+')), "", "",
     NotAnInteger("+")},
    {"DotAsLastCell", TextFile("451"), TextFile(WithCell(SavedPosition, 63, '.')), "", "",
     NotAnInteger(".")},
    {"BadCellBeforeBadTurn", TextFile("45z"), TextFile(WithCell(SavedPosition, 10, 'q')), "", "",
     NotAnInteger("q")},
    {"BadColourBeforeBadCell", TextFile("y51"), TextFile(WithCell(SavedPosition, 10, 'q')), "", "",
     NotAnInteger("y")},
    {"AccentedLetterAsCell", TextFile("451"), TextFile("12é" + SavedPosition), "", "",
     NotAnInteger("é")},
    {"EmojiAsTurn", TextFile("45😀"), TextFile(SavedPosition), "", "", NotAnInteger("😀")},
    {"ByteOrderMarkBeforeTheOptions", TextFile("\xEF\xBB\xBF" + std::string("451")),
     TextFile(SavedPosition), "", "", NotAnInteger("\\u{FEFF}")},
    {"NoBreakSpaceAmongTheCells", TextFile("451"), TextFile("1\xC2\xA0" + SavedPosition), "", "",
     NotAnInteger("\\u{A0}")},
    {"ByteThatIsNoCharacterAsColour", TextFile("4\xFF" + std::string("1")), TextFile(SavedPosition),
     "", "", NotAnInteger("\\xFF")},
    {"NulAsTurn", TextFile(std::string("45\0", 3)), TextFile(SavedPosition), "", "",
     NotAnInteger("\\x00")},

    {"NoOptionsFile", MissingFile, TextFile(SavedPosition), "", "", ""},
    {"NoCellsFile", TextFile("451"), MissingFile, "", "", ""},
    {"NeitherFile", MissingFile, MissingFile, "", "", ""},
    {"NoOptionsFileBesideUnreadableCells", MissingFile, UnreadableFile, "", "", ""},

    {"EmptyOptions", TextFile(""), TextFile(SavedPosition), "", "", CutShort("options.txt")},
    {"OneOptionCharacter", TextFile("4\n"), TextFile(SavedPosition), "", "",
     CutShort("options.txt")},
    {"TwoOptionCharacters", TextFile("45"), TextFile(SavedPosition), "", "",
     CutShort("options.txt")},
    {"TwoOptionCharactersAmongWhiteSpace", TextFile(" 4 \n 5\n\n"), TextFile(SavedPosition), "", "",
     CutShort("options.txt")},
    {"EmptyCellsFile", TextFile("451"), TextFile(""), "", "", CutShort("abc.txt")},
    {"ShortCells", TextFile("451"), TextFile("12\n"), "", "", CutShort("abc.txt")},
    {"SixtyThreeCells", TextFile("451"), TextFile(SavedPosition.substr(0, 63) + " \n"), "", "",
     CutShort("abc.txt")},
    // Reading stops at the first value it cannot take.
    {"TwoOptionCharactersOneNotADigit", TextFile("x5"), TextFile(SavedPosition), "", "",
     NotAnInteger("x")},
    {"ShortCellsBeforeShortOptions", TextFile("45"), TextFile("12"), "", "", CutShort("abc.txt")},
    {"BadCellInShortCells", TextFile("451"), TextFile("1z"), "", "", NotAnInteger("z")},

    {"EqualColours", TextFile("660"), TextFile(SavedPosition), "", "",
     "Could not load \"options.txt\": both players have the same colour."},
    {"EqualColoursBeforeShortCells", TextFile("00"), TextFile("1"), "", "",
     "Could not load \"options.txt\": both players have the same colour."},

    {"OptionsTooLarge", TooLargeFile, TextFile(SavedPosition), "", "",
     "Could not load \"options.txt\": File too large."},
    {"CellsTooLarge", TextFile("451"), TooLargeFile, "", "",
     "Could not load \"abc.txt\": File too large."},
    {"OptionsUnreadable", UnreadableFile, TextFile(SavedPosition), "", "",
     "Could not load \"options.txt\": Permission denied."},
    {"CellsUnreadable", TextFile("451"), UnreadableFile, "", "",
     "Could not load \"abc.txt\": Permission denied."},
    {"OptionsIsAFolder", FolderFile, TextFile(SavedPosition), "", "",
     "Could not load \"options.txt\": Is a directory."},
    {"CellsIsAFolder", TextFile("451"), FolderFile, "", "",
     "Could not load \"abc.txt\": Is a directory."},
    {"OptionsIsAPipe", PipeFile, TextFile(SavedPosition), "", "",
     "Could not load \"options.txt\": not a regular file."},
    {"CellsIsAPipe", TextFile("451"), PipeFile, "", "",
     "Could not load \"abc.txt\": not a regular file."},
};

// The saved game in the form Save writes it.
std::pair<std::string, std::string> Written(const SavedGame& saved) {
    std::string cells;
    for (int state : saved.Cells) cells += state == -1 ? '2' : char('0' + state);
    return {std::to_string(saved.Colours[0]) + std::to_string(saved.Colours[1]) +
                std::to_string(saved.Turn),
            cells};
}

class SavedGameReader : public ::testing::TestWithParam<ReaderCase> {
protected:
    void SetUp() override {
        OpenToPlayer(folder);
        Lay(folder, "options.txt", GetParam().Options);
        Lay(folder, "abc.txt", GetParam().Cells);
    }

    WorkingFolder folder{false};
};

} // namespace

// Every pair of files reads completely, both colours, the turn and each cell, or not at all:
// nothing for a pair that is not there, the conversion error for a character that is not a
// digit, the file error naming the file and the reason for one that is there but is refused:
// too large to be a saved game, one the player may not read, not a regular file, one cut
// short, two equal colours.
TEST_P(SavedGameReader, ReadsThePairCompletelyOrNotAtAll) {
    const ReaderCase& c = GetParam();
    const OpeningAsPlayer player;
    try {
        const std::optional<SavedGame> saved = ReadSavedGame();
        EXPECT_EQ(c.Error, "") << "no error raised";
        if (c.LoadedOptions.empty()) {
            EXPECT_FALSE(saved) << "a pair was read";
        } else {
            ASSERT_TRUE(saved);
            EXPECT_EQ(Written(*saved), std::pair(c.LoadedOptions, c.LoadedCells));
        }
    } catch (const Exception& error) {
        EXPECT_EQ(error.what(), c.Error);
    }
}

INSTANTIATE_TEST_SUITE_P(FileContents, SavedGameReader, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.Name); });
