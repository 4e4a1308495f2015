// SPDX-License-Identifier: GPL-3.0-or-later
// The program's entry: the application with its one main window.
#include "app/EngineMover.h"
#include "app/Unit1.h"
#include "vcl/Application.h"
#include "vcl/Bitmap.h"
#include "vcl/DataFolder.h"
#include "vcl/ProgramFolder.h"

#include <algorithm>
#include <memory>
#include <string_view>
#include <vector>

int main(int argc, char** argv) {
    TApplication application(argc, argv);
    try {
        Application->Initialize();
        // The desktop's command: the saved game goes in the player's data folder.
        if (std::find(argv + 1, argv + argc, std::string_view("--data-folder")) != argv + argc)
            EnterDataFolder("glimmora");
        // Pictures missing from the working directory come from beside the program, or
        // from the folder an installation puts them in.
        const std::string programFolder = ProgramFolder();
        TBitmap::SearchPath = {programFolder, programFolder + "/../share/glimmora"};
        // The window's icon comes with the pictures.
        Application->LoadIcon("glimmora.png", TBitmap::SearchPath);
        Application->CreateForm(Form1);
        // The computer plays with the engine, whose book lies where the pictures do.
        std::vector<std::string> bookFolders{"."};
        bookFolders.insert(bookFolders.end(), TBitmap::SearchPath.begin(),
                           TBitmap::SearchPath.end());
        if (Form1) Form1->UseMover(std::make_unique<TEngineMover>(std::move(bookFolders)));
        return Application->Run();
    } catch (const std::exception& error) {
        Application->ShowException(error);
        return 1;
    }
}
