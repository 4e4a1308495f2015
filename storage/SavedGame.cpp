// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/SavedGame.h"

#include "cube/Cells.h"
#include "files/FileReader.h"
#include "files/FileWriter.h"
#include "files/Utf8.h"
#include "vcl/Exceptions.h"
#include "vcl/FileErrors.h"
#include "vcl/StrToInt.h"

namespace {

constexpr const char* OptionsFile = "options.txt";
constexpr const char* CellsFile = "abc.txt";

bool IsWhiteSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The characters of one file, read one at a time as the file is read: a character is one
// byte, and white space before each is skipped. A file that ends before the saved game
// does is refused, for a save always writes it whole: a short one is damaged.
class Characters {
public:
    Characters(const char* file, std::string_view text) : file(file), text(text) {}

    // The next character as a digit. A byte that is not one is converted together with the
    // rest of its UTF-8 sequence, so that the error names the character the player sees.
    int NextDigit() {
        while (at < text.size() && IsWhiteSpace(text[at])) ++at;
        if (at == text.size()) throw EFOpenError(CutShortFailure(file));
        const std::optional<TUtf8Character> c = FirstUtf8Character(text.substr(at));
        const int digit = StrToInt(text.substr(at, c ? c->Length : 1));
        ++at;
        return digit;
    }

private:
    const char* file;
    std::string_view text;
    std::size_t at = 0;
};

} // namespace

SavedGame ParseSavedGame(std::string_view options, std::string_view cells) {
    Characters settings(OptionsFile, options), board(CellsFile, cells);
    SavedGame saved;
    saved.Colours[0] = settings.NextDigit();
    saved.Colours[1] = settings.NextDigit();
    // Two pieces of one picture cannot be told apart.
    if (saved.Colours[0] == saved.Colours[1]) throw EFOpenError(SameColourFailure(OptionsFile));
    for (int k = 0; k < CellCount; ++k) {
        // The digit 2 is the second player's.
        const int v = board.NextDigit();
        saved.Cells.push_back(v == 2 ? StateOf(Player::Second) : v);
    }
    saved.Turn = settings.NextDigit();
    return saved;
}

std::optional<SavedGame> ReadSavedGame(const std::string& folder) {
    const std::string names[] = {OptionsFile, CellsFile};
    const TFilesRead read = ReadFilesTogether(folder, names, LargestSavedFile);
    if (read.Error) throw EFOpenError(LoadFailure(read.Error));
    if (read.Contents.size() < 2) return std::nullopt;
    return ParseSavedGame(read.Contents[0], read.Contents[1]);
}

std::string OptionsText(const Game& game) {
    return std::to_string(game.Colour(Player::First)) +
           std::to_string(game.Colour(Player::Second)) + std::to_string(game.Turn());
}

// The second player's cells are written as the digit 2.
std::string CellsText(const Game& game) {
    std::string text;
    for (int state : game.Cells())
        text += state == StateOf(Player::Second) ? "2" : std::to_string(state);
    return text;
}

void SaveGame(const Game& game) {
    // The cells go first: options.txt is replaced last, so it never stands beside cells
    // from another save.
    const TFileContent files[] = {{CellsFile, CellsText(game)}, {OptionsFile, OptionsText(game)}};
    if (const TFileError error = WriteFilesTogether(".", files, LargestSavedFile))
        throw EFCreateError(SaveFailure(error));
}
