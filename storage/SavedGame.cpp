#include "storage/SavedGame.h"

#include "vcl/FileReader.h"
#include "vcl/FileWriter.h"
#include "vcl/StrToInt.h"

namespace {

constexpr const char* OptionsFile = "options.txt";
constexpr const char* CellsFile = "abc.txt";

bool IsWhiteSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The characters of a text that are not white space, up to a count.
std::string Characters(std::string_view text, std::size_t count) {
    std::string taken;
    for (char c : text) {
        if (taken.size() == count) break;
        if (!IsWhiteSpace(c)) taken.push_back(c);
    }
    return taken;
}

int Digit(char c) {
    return StrToInt(std::string(1, c));
}

} // namespace

std::optional<TSavedGame> ParseSavedGame(std::string_view options, std::string_view cells) {
    const std::string settings = Characters(options, 3);
    if (settings.size() < 3) return std::nullopt;
    TSavedGame saved;
    saved.Player1Color = Digit(settings[0]);
    saved.Player2Color = Digit(settings[1]);
    for (char c : Characters(cells, 64)) {
        const int v = Digit(c);
        saved.Cells.push_back(v == 2 ? -1 : v);
    }
    saved.Turn = Digit(settings[2]);
    return saved;
}

std::optional<TSavedGame> ReadSavedGame(const std::string& folder) {
    const std::string names[] = {OptionsFile, CellsFile};
    const std::vector<std::string> files = ReadFilesTogether(folder, names, LargestSavedFile);
    if (files.size() < 2) return std::nullopt;
    return ParseSavedGame(files[0], files[1]);
}

void LoadCells(THra& board, const TSavedGame& saved) {
    board.ClearAll();
    for (std::size_t k = 0; k < saved.Cells.size(); ++k) {
        const int layer = static_cast<int>(k / 16), pos = static_cast<int>(k % 16);
        board.Cells[layer][pos]->Place(saved.Cells[k], layer, pos);
    }
}

std::string OptionsText(const TGameState& state) {
    return std::to_string(state.Player1Color) + std::to_string(state.Player2Color) +
           std::to_string(state.Turn);
}

std::string CellsText(const THra& board) {
    std::string text;
    for (int state : board.States()) text += state == -1 ? "2" : std::to_string(state);
    return text;
}

void SaveGame(const TGameState& state, const THra& board) {
    // The cells go first: options.txt is replaced last, so it never stands beside cells
    // from another save.
    const TFileContent files[] = {{CellsFile, CellsText(board)}, {OptionsFile, OptionsText(state)}};
    WriteFilesTogether(files, LargestSavedFile);
}
