// Feeds the saved-game reader any pair of files a player could leave in the working folder and
// checks that each pair ends in a fully loaded board or in the conversion error with nothing
// changed. The pair is written as real files into a temporary folder, and read from there by
// the reader Load uses.
//
// An input is split into the two files: its first byte is the length of options.txt, the
// bytes after it are options.txt and then abc.txt (options.txt takes what there is when the
// input is shorter).
#include "game/GameState.h"
#include "game/Globals.h"
#include "game/THra.h"
#include "storage/SavedGame.h"
#include "vcl/Bitmap.h"
#include "vcl/Canvas.h"
#include "vcl/Exceptions.h"

#include <QImage>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Stops the run with a message; libFuzzer keeps the input that led here.
void Require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "saved_game_fuzzer: %s\n", what);
    std::abort();
}

// The characters a reader gets by formatted extraction of one character at a time, which
// skips white space before each: at most `count` of them.
std::string Extracted(std::string_view text, std::size_t count) {
    std::istringstream in{std::string(text)};
    std::string taken;
    char c;
    while (taken.size() < count && in >> c) taken.push_back(c);
    return taken;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The error a character that is not a digit gives; a NUL, which would end the message,
// is named by its escape.
std::string ConvertErrorFor(char c) {
    return "'" + (c == '\0' ? std::string("\\0") : std::string(1, c)) +
           "' is not a valid integer value";
}

// The board and everything it draws with, as the main window sets them up.
struct Scene {
    std::vector<std::unique_ptr<TBitmap>> pictures;
    std::vector<std::unique_ptr<TCanvas>> layers;
    // What a cell must show: the empty picture, or a piece of colour k over it.
    QImage empty;
    std::array<QImage, 10> pieceOverEmpty;
};

Scene* scene = nullptr;

// The temporary folder the files are written into and read from.
std::string filesFolder;

void RemoveFilesFolder() {
    ::unlink((filesFolder + "/options.txt").c_str());
    ::unlink((filesFolder + "/abc.txt").c_str());
    ::rmdir(filesFolder.c_str());
}

// Writes one file of the temporary folder with exactly these bytes.
void WriteFile(const char* name, std::string_view bytes) {
    const int file =
        ::open((filesFolder + "/" + name).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    Require(file >= 0, "cannot create a file in the temporary folder");
    Require(::write(file, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()),
            "cannot write a file in the temporary folder");
    ::close(file);
}

TBitmap* LoadPicture(const std::string& name) {
    scene->pictures.push_back(std::make_unique<TBitmap>());
    scene->pictures.back()->LoadFromFile(name);
    return scene->pictures.back().get();
}

// A cell's picture with a piece, if any, drawn over it.
QImage Composed(const TBitmap& beneath, const TBitmap* piece) {
    TCanvas canvas(40, 40);
    canvas.Draw(0, 0, beneath);
    if (piece) canvas.Draw(0, 0, *piece);
    return canvas.Image();
}

// True when the cell's square on its layer shows exactly this 40 x 40 picture.
bool CellShows(int layer, int pos, const QImage& expected) {
    const QImage& surface = LayerCanvas[layer]->Image();
    const int left = (pos % 4) * 40, top = (pos / 4) * 40;
    for (int y = 0; y < 40; ++y) {
        const auto* shown = reinterpret_cast<const QRgb*>(surface.constScanLine(top + y)) + left;
        const auto* wanted = reinterpret_cast<const QRgb*>(expected.constScanLine(y));
        if (!std::equal(shown, shown + 40, wanted)) return false;
    }
    return true;
}

// Everything a load may change, to show that a refused pair changed nothing.
struct Snapshot {
    CellStates states;
    TGameState game;
    std::array<QImage, 4> layers;

    static Snapshot Take() {
        Snapshot s{Board->States(), GameState, {}};
        for (int k = 0; k < 4; ++k) s.layers[k] = LayerCanvas[k]->Image();
        return s;
    }

    bool operator==(const Snapshot& o) const {
        return states == o.states && game.Turn == o.game.Turn &&
               game.Player1Color == o.game.Player1Color &&
               game.Player2Color == o.game.Player2Color &&
               game.BoardEnabled == o.game.BoardEnabled && layers == o.layers;
    }
};

// Loads the pair as the Load button does and checks the board against the files.
void CheckLoaded(const TSavedGame& saved, const std::string& settings, const std::string& cells) {
    Require(saved.Player1Color == settings[0] - '0', "wrong colour of player 1");
    Require(saved.Player2Color == settings[1] - '0', "wrong colour of player 2");
    Require(saved.Turn == settings[2] - '0', "wrong turn");
    Require(saved.Cells.size() == cells.size(), "not every cell of the file was read");

    GameState.Player1Color = saved.Player1Color;
    GameState.Player2Color = saved.Player2Color;
    LoadCells(*Board, saved);
    GameState.Turn = saved.Turn;

    const CellStates states = Board->States();
    for (int k = 0; k < 64; ++k) {
        const int digit = k < static_cast<int>(cells.size()) ? cells[k] - '0' : 0;
        const int state = digit == 2 ? -1 : digit;
        Require(states[k] == state, "a cell does not hold what the file says");
        const QImage& shown = state == 1    ? scene->pieceOverEmpty[saved.Player1Color]
                              : state == -1 ? scene->pieceOverEmpty[saved.Player2Color]
                                            : scene->empty;
        Require(CellShows(k / 16, k % 16, shown), "a cell does not show what it holds");
    }
    Require(GameState.BoardEnabled == 1, "the loaded board does not take presses");
    // Saving the loaded game gives the files back in their plain form.
    Require(OptionsText(GameState) == settings, "saving does not give the options back");
    Require(CellsText(*Board) == cells + std::string(64 - cells.size(), '0'),
            "saving does not give the cells back");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char*** argv) {
    // The pictures lie beside the program.
    TBitmap::SearchPath = {std::filesystem::absolute((*argv)[0]).parent_path().string()};
    scene = new Scene;
    for (int k = 0; k < 10; ++k) {
        PiecePictures[k] = LoadPicture("o" + std::to_string(k) + ".bmp");
        PiecePictures[k]->Transparent = true;
    }
    EmptyPicture = LoadPicture("semmi.bmp");
    HighlightPicture = LoadPicture("szin.bmp");
    HintPicture = LoadPicture("B.bmp");
    for (int k = 0; k < 4; ++k) {
        scene->layers.push_back(std::make_unique<TCanvas>(160, 160));
        LayerCanvas[k] = scene->layers.back().get();
    }
    Board = new THra;
    Board->ClearAll();
    const char* temporary = std::getenv("TMPDIR");
    std::string pattern =
        std::string(temporary && *temporary ? temporary : "/tmp") + "/saved_game_fuzzer-XXXXXX";
    Require(::mkdtemp(pattern.data()) != nullptr, "no temporary folder");
    filesFolder = pattern;
    std::atexit(RemoveFilesFolder);
    scene->empty = Composed(*EmptyPicture, nullptr);
    for (int k = 0; k < 10; ++k)
        scene->pieceOverEmpty[k] = Composed(*EmptyPicture, PiecePictures[k]);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::string_view options = input.substr(0, data[0]);
    const std::string_view cells = input.substr(options.size());

    // What the reader must find, read the way the files were first read: three characters
    // of options.txt, up to 64 of abc.txt, each converted in the order colour, colour,
    // cells, turn.
    const std::string settings = Extracted(options, 3);
    const std::string cellChars = Extracted(cells, 64);
    std::string order;
    if (settings.size() == 3) order = settings.substr(0, 2) + cellChars + settings[2];
    const auto bad = std::find_if_not(order.begin(), order.end(), IsDigit);

    // The reader must not write as it reads: a refused pair leaves the board, the colours
    // and the turn as the previous input left them.
    std::optional<TSavedGame> saved;
    {
        const Snapshot before = Snapshot::Take();
        try {
            WriteFile("options.txt", options);
            WriteFile("abc.txt", cells);
            saved = ReadSavedGame(filesFolder);
            Require(saved.has_value() == (settings.size() == 3),
                    "a short options file is not treated as a missing one");
            Require(bad == order.end() || !saved, "a character that is not a digit was accepted");
        } catch (const EConvertError& error) {
            Require(bad != order.end(), "a pair of digits was refused");
            Require(error.what() == ConvertErrorFor(*bad),
                    "the error does not name the first character that is not a digit");
        }
        if (!saved) Require(Snapshot::Take() == before, "a refused pair changed the board");
    }
    if (saved) CheckLoaded(*saved, settings, cellChars);
    return 0;
}
