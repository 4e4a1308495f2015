// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds the saved-game reader any pair of files a player could leave in the working folder and
// checks that each pair ends in a fully loaded game or in the error of what stops its reading,
// with nothing changed. The pair is written as real files into a temporary folder, and read from
// there by the reader Load uses, into the game model; no window, picture or drawing surface is
// needed.
//
// An input is split into the two files: its first byte is the length of options.txt, the
// bytes after it are options.txt and then abc.txt (options.txt takes what there is when the
// input is shorter).
#include "cube/Cells.h"
#include "game/Game.h"
#include "storage/SavedGame.h"
#include "vcl/Exceptions.h"
#include "vcl/FileErrors.h"
#include "vcl/StrToInt.h"

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringDecoder>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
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

// The UTF-8 sequence that begins at a place of a text, as Qt's decoder reads it (a
// byte-order mark included); the one byte there when the bytes form none.
std::string_view SequenceAt(std::string_view text, std::size_t at) {
    for (std::size_t length = 4; length > 1; --length) {
        const std::string_view bytes = text.substr(at, length);
        const QByteArrayView encoded(bytes.data(), static_cast<qsizetype>(bytes.size()));
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
        const QString decoded = decoder(encoded);
        if (bytes.size() == length && decoded.toUcs4().size() == 1 && decoded.toUtf8() == encoded)
            return bytes;
    }
    return text.substr(at, 1);
}

// A character a reader gets by formatted extraction, and the text the error names it by:
// the whole UTF-8 sequence that begins at it.
struct Extraction {
    char Byte;
    std::string_view Named;
};

// The characters a reader gets by formatted extraction of one character at a time, which
// skips white space before each: at most `count` of them.
std::vector<Extraction> Extracted(std::string_view text, std::size_t count) {
    std::istringstream in{std::string(text)};
    std::vector<Extraction> taken;
    char c;
    while (taken.size() < count && in >> c)
        taken.push_back({c, SequenceAt(text, static_cast<std::size_t>(in.tellg()) - 1)});
    return taken;
}

std::string Bytes(const std::vector<Extraction>& characters) {
    std::string bytes;
    for (const Extraction& c : characters) bytes += c.Byte;
    return bytes;
}

bool IsDigit(const Extraction& c) {
    return c.Byte >= '0' && c.Byte <= '9';
}

// The error that converting the named character gives.
std::string ConvertErrorFor(std::string_view named) {
    try {
        StrToInt(named);
    } catch (const EConvertError& error) {
        return error.what();
    }
    return "no error";
}

// The game that every input is loaded into, as the window's one game is.
Game* game = nullptr;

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

// Everything a load may change, to show that a refused pair changed nothing.
struct Snapshot {
    CellStates States;
    std::array<CellLook, CellCount> Looks;
    int Turn, Colour1, Colour2;
    bool BoardEnabled;

    static Snapshot Take() {
        Snapshot s{game->Cells(),
                   {},
                   game->Turn(),
                   game->Colour(Player::First),
                   game->Colour(Player::Second),
                   game->BoardEnabled()};
        for (int k = 0; k < CellCount; ++k) s.Looks[k] = game->Look(k);
        return s;
    }

    bool operator==(const Snapshot&) const = default;
};

// Loads the pair as the Load button does and checks the game against the files.
void CheckLoaded(const SavedGame& saved, const std::string& settings, const std::string& cells) {
    Require(saved.Colours[0] == settings[0] - '0', "wrong colour of player 1");
    Require(saved.Colours[1] == settings[1] - '0', "wrong colour of player 2");
    Require(saved.Turn == settings[2] - '0', "wrong turn");
    Require(saved.Cells.size() == CellCount && cells.size() == CellCount,
            "not every cell of the file was read");

    game->Load(saved);

    for (int k = 0; k < CellCount; ++k) {
        const int digit = cells[k] - '0';
        const int state = digit == 2 ? -1 : digit;
        Require(game->Cells()[k] == state, "a cell does not hold what the file says");
        CellLook shown;
        shown.Cover(CellPicture::Empty);
        if (const std::optional<Player> owner = OwnerOf(state))
            shown.DrawPiece(saved.Colours[IndexOf(*owner)]);
        Require(game->Look(k) == shown, "a cell does not show what it holds");
    }
    Require(game->Turn() == saved.Turn, "the loaded game does not take the saved turn");
    Require(game->BoardEnabled(), "the loaded board does not take presses");
    // Saving the loaded game gives the files back in their plain form.
    Require(OptionsText(*game) == settings, "saving does not give the options back");
    Require(CellsText(*game) == cells, "saving does not give the cells back");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    game = new Game;
    game->NewGame("Player 1", "Player 2");
    const char* temporary = std::getenv("TMPDIR");
    std::string pattern =
        std::string(temporary && *temporary ? temporary : "/tmp") + "/saved_game_fuzzer-XXXXXX";
    Require(::mkdtemp(pattern.data()) != nullptr, "no temporary folder");
    filesFolder = pattern;
    std::atexit(RemoveFilesFolder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::string_view options = input.substr(0, data[0]);
    const std::string_view cells = input.substr(options.size());

    // What the reader must find, read the way the files were first read: three characters
    // of options.txt, up to 64 of abc.txt, each converted in the order colour, colour,
    // cells, turn. It stops at the first that is not a digit, at the end of a file that is
    // cut short, or at two equal colours once both are read.
    const std::vector<Extraction> settingChars = Extracted(options, 3);
    const std::vector<Extraction> cellChars = Extracted(cells, CellCount);
    const std::string settings = Bytes(settingChars);
    std::string refusal;
    auto take = [&refusal](const std::vector<Extraction>& chars, std::size_t k, const char* file) {
        if (!refusal.empty()) return;
        if (k >= chars.size())
            refusal = CutShortFailure(file);
        else if (!IsDigit(chars[k]))
            refusal = ConvertErrorFor(chars[k].Named);
    };
    take(settingChars, 0, "options.txt");
    take(settingChars, 1, "options.txt");
    if (refusal.empty() && settings[0] == settings[1]) refusal = SameColourFailure("options.txt");
    for (std::size_t k = 0; k < CellCount; ++k) take(cellChars, k, "abc.txt");
    take(settingChars, 2, "options.txt");

    // The reader must not write as it reads: a refused pair leaves the board, the colours
    // and the turn as the previous input left them.
    std::optional<SavedGame> saved;
    {
        const Snapshot before = Snapshot::Take();
        try {
            WriteFile("options.txt", options);
            WriteFile("abc.txt", cells);
            saved = ReadSavedGame(filesFolder);
            Require(saved.has_value(), "a pair of files was taken for none");
            Require(refusal.empty(), "a pair that is no saved game was accepted");
        } catch (const Exception& error) {
            Require(!refusal.empty(), "a pair of digits was refused");
            Require(error.what() == refusal, "the error does not name what stops the reading");
        }
        if (!saved) Require(Snapshot::Take() == before, "a refused pair changed the board");
    }
    if (saved) CheckLoaded(*saved, settings, Bytes(cellChars));
    return 0;
}
