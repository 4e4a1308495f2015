// SPDX-License-Identifier: GPL-3.0-or-later
// The program's entry: its command line, then the application with its one main window.
#include "app/EngineMover.h"
#include "app/EngineReviewer.h"
#include "app/MainWindow.h"
#include "app/NetworkCommandLine.h"
#include "files/DataFolder.h"
#include "vcl/Application.h"
#include "vcl/Bitmap.h"
#include "vcl/Exceptions.h"
#include "vcl/FileErrors.h"
#include "vcl/Languages.h"
#include "vcl/ProgramFolder.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The command line is answered before the window system starts, so that it needs no
// display; no translator can be installed before then, so it answers in English.
constexpr const char* Usage =
    "Usage: glimmora [OPTION]... [FILE]\n"
    "Three-dimensional four in a row on a cube of 4 x 4 x 4 cells.\n"
    "FILE, a game record (.glimmora), is opened at start-up.\n"
    "\n"
    "  --data-folder  save and load the game in the player's data folder,\n"
    "                 $XDG_DATA_HOME/glimmora (by default ~/.local/share/glimmora),\n"
    "                 instead of the folder the game is started in\n"
    "  --help         show this help and end\n"
    "  --version      show the version and end\n"
    "  --host[=PORT]  host a game over the network on PORT (by default 46464; 0 lets the\n"
    "                 system choose one), printing the port and the join code\n"
    "  --second       with --host: the host plays second and the joiner first\n"
    "  --join HOST:PORT --code CODE\n"
    "                 join the game of a host (HOST an address, a name or [an IPv6\n"
    "                 address]) with its join code\n";

constexpr const char* VersionText = "Glimmora " GLIMMORA_VERSION "\n";

enum class Request { Play, Help, Version, Wrong };

// What the arguments ask for: the first --help, --version, unknown option or second file
// decides. Sets dataFolder for --data-folder, file for a record to open and the network's
// options, which only playing uses.
Request ReadCommandLine(int argc, char** argv, bool& dataFolder, std::optional<std::string>& file,
                        NetworkOptions& network) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        try {
            if (ReadNetworkOption(argc, argv, i, network)) continue;
        } catch (const std::invalid_argument&) {
            return Request::Wrong;
        }
        if (argument == "--data-folder") {
            dataFolder = true;
        } else if (argument == "--help") {
            return Request::Help;
        } else if (argument == "--version") {
            return Request::Version;
        } else if (argument.starts_with('-')) {
            std::fprintf(stderr, "glimmora: unknown option \"%s\"\n", argv[i]);
            return Request::Wrong;
        } else if (file) {
            std::fprintf(stderr, "glimmora: one file at most, not also \"%s\"\n", argv[i]);
            return Request::Wrong;
        } else {
            file = argv[i];
        }
    }
    return NetworkOptionsAgree(network) ? Request::Play : Request::Wrong;
}

// The path as it reads from the folder the program was started in, which --data-folder
// leaves: a relative path is made absolute first.
std::string FromStartFolder(const std::string& path) {
    if (path.starts_with('/')) return path;
    std::vector<char> here(4096);
    while (!getcwd(here.data(), here.size())) {
        if (errno != ERANGE) return path;
        here.resize(here.size() * 2);
    }
    return std::string(here.data()) + "/" + path;
}

// Prints the text on standard output; a failed write is said on standard error and ends
// the program with status 1, as a truncated answer is no answer.
int Answer(const char* text) {
    if (std::fputs(text, stdout) != EOF && std::fflush(stdout) == 0) return 0;
    std::fprintf(stderr, "glimmora: could not write to standard output: %s\n",
                 std::strerror(errno));
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    bool dataFolder = false;
    std::optional<std::string> file;
    NetworkOptions network;
    switch (ReadCommandLine(argc, argv, dataFolder, file, network)) {
    case Request::Help:
        return Answer(Usage);
    case Request::Version:
        return Answer(VersionText);
    case Request::Wrong:
        std::fputs(Usage, stderr);
        return 2;
    case Request::Play:
        break;
    }
    TApplication application(argc, argv);
    try {
        Application->Initialize();
        if (file) file = FromStartFolder(*file);
        // The desktop's command: the saved game goes in the player's data folder.
        if (dataFolder)
            if (const TFileError error = EnterDataFolder("glimmora"))
                throw EFCreateError(DataFolderFailure(error));
        // Pictures missing from the working directory come from beside the program, or
        // from the folder an installation puts them in.
        const std::string programFolder = ProgramFolder();
        TBitmap::SearchPath = {programFolder, programFolder + "/../share/glimmora"};
        // The window's icon comes with the pictures.
        Application->LoadIcon("glimmora.png", TBitmap::SearchPath);
        Application->CreateForm(MainWindow);
        // The computer plays with the engine, whose book lies where the pictures do.
        std::vector<std::string> bookFolders{"."};
        bookFolders.insert(bookFolders.end(), TBitmap::SearchPath.begin(),
                           TBitmap::SearchPath.end());
        if (MainWindow) {
            MainWindow->UseMover(std::make_unique<TEngineMover>(bookFolders));
            MainWindow->UseReviews(std::make_unique<TEngineReviewer>(std::move(bookFolders)));
            MainWindow->FollowDesktop(DesktopLanguages(std::getenv));
            // Over the window, so that a record that cannot be opened is said there.
            if (file) {
                MainWindow->Show();
                Application->Dispatch([&file] { MainWindow->OpenRecord(*file); });
            }
            StartNetworkGame(*MainWindow, network);
        }
        return Application->Run();
    } catch (const std::exception& error) {
        Application->ShowException(error);
        return 1;
    }
}
