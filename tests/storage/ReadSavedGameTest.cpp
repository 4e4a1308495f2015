// Reading the saved game from the folder's two files: what each content of them reads as,
// and what is refused, a pipe or a file too large to be a saved game included.
#include "WorkingFolder.h"
#include "cube/Cells.h"
#include "storage/SavedGame.h"
#include "vcl/Exceptions.h"

#include <QDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// One file of the working directory before Load.
struct File {
    enum Kind { Text, Missing, Folder, Pipe, TooLarge } kind;
    std::string text;
};
File Text(std::string text) {
    return {File::Text, std::move(text)};
}
const File Missing{File::Missing, {}};
const File Folder{File::Folder, {}};
const File Pipe{File::Pipe, {}};
// A byte larger than a saved game can be.
const File TooLarge{File::TooLarge, {}};

struct ReaderCase {
    const char* name;
    File options, cells;
    // The saved game read, in its written form; empty when nothing is read.
    std::string loadedOptions, loadedCells;
    // The error raised for a refused pair; empty for none.
    std::string error;
};

// A position of both players with the stray states 3 and 9, and cell 63 empty.
const std::string Position = "1200000000000000"
                             "0012000000000000"
                             "0000300000000009"
                             "0000000000000000";

std::string With(std::string cells, std::size_t at, char c) {
    cells[at] = c;
    return cells;
}

// The position with white space of every kind between its digits.
std::string Spread(const std::string& cells) {
    std::string spread;
    for (std::size_t k = 0; k < cells.size(); ++k)
        spread += cells.substr(k, 1) + (PositionOf(int(k)) == PositionCount - 1 ? "\r\n"
                                        : k % 5 == 0                            ? " \t\v\f"
                                                                                : "");
    return spread;
}

std::string Padded(const std::string& cells) {
    return cells + std::string(CellCount - cells.size(), '0');
}

std::string NotAnInteger(const std::string& character) {
    return "'" + character + "' is not a valid integer value";
}

const ReaderCase Cases[] = {
    {"PlainDigits", Text("451"), Text(Position), "451", Position, ""},
    {"WhiteSpaceInBothFiles", Text(" 4\t5\r\n\v\f1 "), Text(Spread(Position)), "451", Position, ""},
    {"TrailingCharactersIgnored", Text("451x9"), Text(Position + "7x\n?"), "451", Position, ""},
    {"ShortCellsLeaveTheRestEmpty", Text("451"), Text("12\n"), "451", Padded("12"), ""},
    {"EmptyCellsFile", Text("451"), Text(""), "451", Padded(""), ""},
    {"StrayStatesThreeToNine", Text("451"), Text("3456789"), "451", Padded("3456789"), ""},
    {"EqualColours", Text("660"), Text(Position), "660", Position, ""},
    {"TurnSeven", Text("017"), Text(Position), "017", Position, ""},
    {"HighestColours", Text("981"), Text(Position), "981", Position, ""},

    {"LetterAsFirstColour", Text("x51"), Text(Position), "", "", NotAnInteger("x")},
    {"MinusAsSecondColour", Text("4-1"), Text(Position), "", "", NotAnInteger("-")},
    {"LetterAsTurn", Text("45z"), Text(Position), "", "", NotAnInteger("z")},
    {"LetterAsFirstCell", Text("451"), Text(With(Position, 0, 'a')), "", "", NotAnInteger("a")},
    {"PlusAsMiddleCell", Text("451"), Text(With(Position, 30, '+')), "", "", NotAnInteger("+")},
    {"DotAsLastCell", Text("451"), Text(With(Position, 63, '.')), "", "", NotAnInteger(".")},
    {"BadCellBeforeBadTurn", Text("45z"), Text(With(Position, 10, 'q')), "", "", NotAnInteger("q")},
    {"BadColourBeforeBadCell", Text("y51"), Text(With(Position, 10, 'q')), "", "",
     NotAnInteger("y")},
    {"AccentedLetterAsCell", Text("451"), Text("12é" + Position), "", "", NotAnInteger("é")},
    {"EmojiAsTurn", Text("45😀"), Text(Position), "", "", NotAnInteger("😀")},
    {"ByteOrderMarkBeforeTheOptions", Text("\xEF\xBB\xBF" + std::string("451")), Text(Position), "",
     "", NotAnInteger("\\u{FEFF}")},
    {"NoBreakSpaceAmongTheCells", Text("451"), Text("1\xC2\xA0" + Position), "", "",
     NotAnInteger("\\u{A0}")},
    {"ByteThatIsNoCharacterAsColour", Text("4\xFF" + std::string("1")), Text(Position), "", "",
     NotAnInteger("\\xFF")},
    {"NulAsTurn", Text(std::string("45\0", 3)), Text(Position), "", "", NotAnInteger("\\x00")},

    {"NoOptionsFile", Missing, Text(Position), "", "", ""},
    {"NoCellsFile", Text("451"), Missing, "", "", ""},
    {"NeitherFile", Missing, Missing, "", "", ""},
    {"OptionsIsAFolder", Folder, Text(Position), "", "", ""},
    {"CellsIsAFolder", Text("451"), Folder, "", "", ""},
    {"EmptyOptions", Text(""), Text(Position), "", "", ""},
    {"TwoOptionCharacters", Text("45"), Text(Position), "", "", ""},
    {"TwoOptionCharactersAmongWhiteSpace", Text(" 4 \n 5\n\n"), Text(Position), "", "", ""},
    {"TwoOptionCharactersOneNotADigit", Text("x5"), Text(Position), "", "", ""},
    {"OptionsIsAPipe", Pipe, Text(Position), "", "", ""},
    {"CellsIsAPipe", Text("451"), Pipe, "", "", ""},

    {"OptionsTooLarge", TooLarge, Text(Position), "", "",
     "Could not load \"options.txt\": File too large."},
    {"CellsTooLarge", Text("451"), TooLarge, "", "", "Could not load \"abc.txt\": File too large."},
};

void PrintTo(const ReaderCase& c, std::ostream* os) {
    *os << c.name;
}

// The saved game in the form Save writes it, the cells the files lack empty.
std::pair<std::string, std::string> Written(const TSavedGame& saved) {
    std::string cells;
    for (int state : saved.Cells) cells += state == -1 ? '2' : char('0' + state);
    cells.resize(CellCount, '0');
    return {std::to_string(saved.Player1Color) + std::to_string(saved.Player2Color) +
                std::to_string(saved.Turn),
            cells};
}

class SavedGameReader : public ::testing::TestWithParam<ReaderCase> {
protected:
    void SetUp() override {
        Prepare("options.txt", GetParam().options);
        Prepare("abc.txt", GetParam().cells);
    }

    void Prepare(const QString& name, const File& file) {
        const std::string path = folder.Path(name).toStdString();
        if (file.kind == File::Text) folder.Write(name, file.text);
        if (file.kind == File::Folder) {
            ASSERT_TRUE(QDir(folder.Path()).mkdir(name));
        }
        if (file.kind == File::Pipe) {
            ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
        }
        if (file.kind == File::TooLarge) {
            folder.Write(name, name == "options.txt" ? "451" : Position);
            ASSERT_EQ(::truncate(path.c_str(), LargestSavedFile + 1), 0);
        }
    }

    WorkingFolder folder{false};
};

} // namespace

// Every pair of files reads completely, both colours, the turn and each cell, or not at all:
// nothing for a pair that is not there, the conversion error for a character that is not a
// digit, the file error for a file too large to be a saved game.
TEST_P(SavedGameReader, ReadsThePairCompletelyOrNotAtAll) {
    const ReaderCase& c = GetParam();
    try {
        const std::optional<TSavedGame> saved = ReadSavedGame();
        EXPECT_EQ(c.error, "") << "no error raised";
        if (c.loadedOptions.empty()) {
            EXPECT_FALSE(saved) << "a pair was read";
        } else {
            ASSERT_TRUE(saved);
            EXPECT_EQ(Written(*saved), std::pair(c.loadedOptions, c.loadedCells));
        }
    } catch (const Exception& error) {
        EXPECT_EQ(error.what(), c.error);
    }
}

INSTANTIATE_TEST_SUITE_P(FileContents, SavedGameReader, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });
