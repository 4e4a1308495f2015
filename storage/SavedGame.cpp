// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/SavedGame.h"

#include "cube/Cells.h"
#include "files/Utf8.h"
#include "vcl/FileReader.h"
#include "vcl/FileWriter.h"
#include "vcl/StrToInt.h"

namespace {

constexpr const char* OptionsFile = "options.txt";
constexpr const char* CellsFile = "abc.txt";

bool IsWhiteSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The places of the characters of a text that are not white space, up to a count. A
// character is one byte, as the file is read.
std::vector<std::size_t> Characters(std::string_view text, std::size_t count) {
    std::vector<std::size_t> places;
    for (std::size_t k = 0; k < text.size() && places.size() < count; ++k)
        if (!IsWhiteSpace(text[k])) places.push_back(k);
    return places;
}

// The digit at a place of a text. A byte that is not one is converted together with the
// rest of its UTF-8 sequence, so that the error names the character the player sees.
int Digit(std::string_view text, std::size_t at) {
    const std::optional<TUtf8Character> c = FirstUtf8Character(text.substr(at));
    return StrToInt(text.substr(at, c ? c->Length : 1));
}

} // namespace

std::optional<SavedGame> ParseSavedGame(std::string_view options, std::string_view cells) {
    const std::vector<std::size_t> settings = Characters(options, 3);
    if (settings.size() < 3) return std::nullopt;
    SavedGame saved;
    saved.Colours[0] = Digit(options, settings[0]);
    saved.Colours[1] = Digit(options, settings[1]);
    for (std::size_t at : Characters(cells, CellCount)) {
        // The digit 2 is the second player's.
        const int v = Digit(cells, at);
        saved.Cells.push_back(v == 2 ? StateOf(Player::Second) : v);
    }
    saved.Turn = Digit(options, settings[2]);
    return saved;
}

std::optional<SavedGame> ReadSavedGame(const std::string& folder) {
    const std::string names[] = {OptionsFile, CellsFile};
    const std::vector<std::string> files = ReadFilesTogether(folder, names, LargestSavedFile);
    if (files.size() < 2) return std::nullopt;
    return ParseSavedGame(files[0], files[1]);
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
    WriteFilesTogether(".", files, LargestSavedFile);
}
