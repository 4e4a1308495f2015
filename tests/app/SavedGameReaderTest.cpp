// Load in the window: what a pair of files loads onto the board, and that a pair it refuses
// leaves the game exactly as it was, pixels included.
#include "WindowFixture.h"
#include "cube/Cells.h"
#include "game/GameState.h"
#include "game/Globals.h"
#include "game/THra.h"

#include "storage/SavedGame.h"

#include <sys/stat.h>
#include <unistd.h>

namespace {

// One file of the working directory before Load.
struct File {
    enum Kind { Text, Missing, Pipe, TooLarge } kind;
    std::string text;
};
File Text(std::string text) {
    return {File::Text, std::move(text)};
}
const File Missing{File::Missing, {}};
const File Pipe{File::Pipe, {}};
// A byte larger than a saved game can be.
const File TooLarge{File::TooLarge, {}};

struct ReaderCase {
    const char* name;
    File options, cells;
    // What Save writes back after the load; empty when Load must change nothing.
    std::string loadedOptions, loadedCells;
    // The error box's message for a refused pair; empty for none.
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

std::string Padded(const std::string& cells) {
    return cells + std::string(CellCount - cells.size(), '0');
}

std::string NotAnInteger(const std::string& character) {
    return "'" + character + "' is not a valid integer value";
}

// What only the window shows of the reader, whose every case the storage tests hold: a pair
// that loads, stray states and an odd turn carried into play, and pairs refused after part of
// them was read, missing, a pipe, too large.
const ReaderCase Cases[] = {
    {"PlainDigits", Text("451"), Text(Position), "451", Position, ""},
    {"StrayStatesThreeToNine", Text("451"), Text("3456789"), "451", Padded("3456789"), ""},
    {"TurnSeven", Text("017"), Text(Position), "017", Position, ""},
    {"DotAsLastCell", Text("451"), Text(With(Position, 63, '.')), "", "", NotAnInteger(".")},
    {"AccentedLetterAsCell", Text("451"), Text("12é" + Position), "", "", NotAnInteger("é")},
    {"NoCellsFile", Text("451"), Missing, "", "", ""},
    {"CellsIsAPipe", Text("451"), Pipe, "", "", ""},
    {"CellsTooLarge", Text("451"), TooLarge, "", "", "Could not load \"abc.txt\": File too large."},
};

void PrintTo(const ReaderCase& c, std::ostream* os) {
    *os << c.name;
}

class SavedGameReader : public WindowFixture, public ::testing::WithParamInterface<ReaderCase> {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        // A game in progress in colours 2 and 3, with a piece of each player on the board.
        Click(Form1->Options);
        Click(Form1->Button1);
        Click(Form1->Button3);
        Click(Form1->Exit);
        Click(Form1->Start);
        Press(Form1->Image1, 60, 60);
        Press(Form1->Image2, 100, 60);
        Press(Form1->Image3, 140, 60);
        ASSERT_EQ(GameState.Player1Color, 2);
        ASSERT_EQ(GameState.Player2Color, 3);
        Prepare("options.txt", GetParam().options);
        Prepare("abc.txt", GetParam().cells);
    }

    void Prepare(const QString& name, const File& file) {
        const std::string path = folder.Path(name).toStdString();
        if (file.kind == File::Text) folder.Write(name, file.text);
        if (file.kind == File::Pipe) {
            ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
        }
        if (file.kind == File::TooLarge) {
            folder.Write(name, name == "options.txt" ? "451" : Position);
            ASSERT_EQ(::truncate(path.c_str(), LargestSavedFile + 1), 0);
        }
    }
};

} // namespace

// Every pair of files either loads completely, the colours, the turn and each cell with its
// picture, or changes nothing at all, pixels included, with the conversion error shown for
// a character that is not a digit.
TEST_P(SavedGameReader, LoadsThePairCompletelyOrChangesNothing) {
    const ReaderCase& c = GetParam();
    const WindowSnapshot before = TakeSnapshot();
    Click(Form1->Load);

    if (c.loadedOptions.empty()) {
        EXPECT_EQ(Differences(before, TakeSnapshot()), std::vector<std::string>{});
        EXPECT_EQ(errors,
                  c.error.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.error});
        return;
    }
    EXPECT_EQ(errors, std::vector<std::string>{});
    EXPECT_EQ(GameState.Player1Color, c.loadedOptions[0] - '0');
    EXPECT_EQ(GameState.Player2Color, c.loadedOptions[1] - '0');
    EXPECT_EQ(GameState.Turn, c.loadedOptions[2] - '0');
    EXPECT_EQ(CellsUnlike(c.loadedCells), std::vector<int>{});

    // Saving the loaded game writes its plain form back, stray states and turn included.
    Click(Form1->Save);
    EXPECT_EQ(folder.Read("options.txt"), c.loadedOptions);
    EXPECT_EQ(folder.Read("abc.txt"), c.loadedCells);

    // The next press is the move of the player after the one the loaded turn names.
    const int next = (GameState.Turn + 1) % 2 == 1 ? 1 : -1;
    Press(Form1->Image4, 150, 150);
    EXPECT_EQ(Board->Cells[3][15]->GetState(), next);
}

INSTANTIATE_TEST_SUITE_P(FileContents, SavedGameReader, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });
