// SPDX-License-Identifier: GPL-3.0-or-later
#include "SaveFixture.h"
#include "cube/Cells.h"
#include "storage/SavedGame.h"
#include "vcl/FileWriter.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ostream>
#include <stdexcept>
#include <system_error>

// Carries a saved pair between its three forms: two texts that compare by value, a Game, and files
// in the test's folder. Save and Load go through the program's own SaveGame and ReadSavedGame,
// while Put, OnDisk and InFolder reach the files directly, so a test can prepare or check the
// folder independently of them. Entries turns a folder into a map from names to strings, which
// lets one comparison cover contents, links and stray files.
void PrintTo(const SavedPair& pair, std::ostream* out) {
    *out << '"' << pair.Options << "\" / \"" << pair.Cells << '"';
}

// PairOf(5, 3, 7) gives the options "371" and cells that start "12121" and go on with zeros. The
// moves must not exceed CellCount, as the index is not checked.
SavedPair PairOf(int moves, int player1Color, int player2Color) {
    std::string cells(CellCount, '0');
    for (int k = 0; k < moves; ++k) cells[k] = k % 2 ? '2' : '1';
    return {std::to_string(player1Color) + std::to_string(player2Color) + std::to_string(moves % 2),
            cells};
}

const SavedPair OldPair = PairOf(5, 3, 7);
const SavedPair NewPair = PairOf(12, 8, 2);

FolderEntries Holding(const SavedPair& pair) {
    return {{"abc.txt", pair.Cells}, {"options.txt", pair.Options}};
}

std::string Reason(int error) {
    return std::generic_category().message(error);
}

void SaveFixture::SetUp() {}

// The hook outlives the fixture, so a failing step left set would also strike the next test.
void SaveFixture::TearDown() {
    FileStepHook() = nullptr;
}

void SaveFixture::Save(const SavedPair& pair) {
    // Needs at least three option characters, each a single digit.
    SavedGame position{{pair.Options[0] - '0', pair.Options[1] - '0'}, pair.Options[2] - '0', {}};
    for (char c : pair.Cells) position.Cells.push_back(c == '2' ? -1 : c - '0');
    Game game;
    game.Load(position);
    SaveGame(game);
}

// The texts are rebuilt from the loaded game, so white space or trailing characters in the files
// do not show.
std::optional<SavedPair> SaveFixture::Load() const {
    const std::optional<SavedGame> saved = ReadSavedGame();
    if (!saved) return std::nullopt;
    Game game;
    game.Load(*saved);
    return SavedPair{OptionsText(game), CellsText(game)};
}

void SaveFixture::Put(const SavedPair& pair) const {
    WriteBytes(PathOf("options.txt"), pair.Options);
    WriteBytes(PathOf("abc.txt"), pair.Cells);
}

// A missing file shows as an empty text, not as an error.
SavedPair SaveFixture::OnDisk() const {
    return {ReadBytes(PathOf("options.txt")), ReadBytes(PathOf("abc.txt"))};
}

FolderEntries SaveFixture::InFolder() const {
    return Entries(folder.Path().toStdString());
}

std::string SaveFixture::PathOf(const std::string& name) const {
    return folder.Path().toStdString() + "/" + name;
}

FolderEntries Entries(const std::string& folder) {
    FolderEntries entries;
    DIR* listing = ::opendir(folder.c_str());
    if (!listing) throw std::runtime_error("cannot list " + folder);
    while (const dirent* entry = ::readdir(listing)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        const std::string path = folder + "/" + name;
        // Zeroed, so that an entry lstat cannot read is listed as "<other>".
        struct stat status {};
        ::lstat(path.c_str(), &status);
        if (S_ISREG(status.st_mode)) {
            entries[name] = ReadBytes(path);
        } else if (S_ISLNK(status.st_mode)) {
            char target[4096];
            // readlink adds no terminating NUL, so the length bounds the string.
            const ssize_t length = ::readlink(path.c_str(), target, sizeof target);
            entries[name] = "-> " + std::string(target, length > 0 ? length : 0);
        } else {
            entries[name] = S_ISDIR(status.st_mode)    ? "<folder>"
                            : S_ISFIFO(status.st_mode) ? "<pipe>"
                                                       : "<other>";
        }
    }
    ::closedir(listing);
    return entries;
}

std::string ReadBytes(const std::string& path) {
    // Without O_NONBLOCK, opening a pipe that has no writer would wait forever.
    const int file = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file < 0) return {};
    std::string bytes;
    char buffer[4096];
    for (ssize_t got; (got = ::read(file, buffer, sizeof buffer)) > 0;)
        bytes.append(buffer, static_cast<std::size_t>(got));
    ::close(file);
    return bytes;
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    // A short write counts as a failure too.
    if (file < 0 || ::write(file, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
        throw std::runtime_error("cannot write " + path);
    ::close(file);
}
