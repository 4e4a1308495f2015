// SPDX-License-Identifier: GPL-3.0-or-later
// The Help menu: how to play, with a picture of the cube, and what the game is.
#include "app/CubePicture.h"
#include "app/MainWindow.h"
#include "cube/Translatable.h"
#include "vcl/Canvas.h"
#include "vcl/Translate.h"

#include <array>
#include <filesystem>
#include <string>

namespace {

// How to play, a paragraph each, so that each is translated on its own.
constexpr std::array HowToPlayParagraphs{
    TRANSLATABLE("TMainWindow",
                 "The cube has 64 cells in four layers of 4 × 4. The window shows the layers side "
                 "by side, the first on the left; stacked, they make the cube in the picture."),
    TRANSLATABLE("TMainWindow",
                 "The players take turns: a press on an empty cell of any layer puts your piece "
                 "there."),
    TRANSLATABLE("TMainWindow",
                 "Whoever first has four pieces in a straight line wins: along a row, a column or "
                 "a diagonal of one layer, or through all four layers, straight down or slanting "
                 "like the red line."),
    TRANSLATABLE("TMainWindow",
                 "A full cube without such a line is a draw. Hint marks every empty cell that "
                 "completes a line of three; Undo takes moves back."),
    TRANSLATABLE("TMainWindow",
                 "Game → New game begins again, also in the middle of a game: it asks before it "
                 "abandons a game with pieces on the board. Quit asks whether to save a game that "
                 "is not saved yet: Save keeps one game, in place of the one saved before. Your "
                 "names and the computer help are remembered for the next time."),
    TRANSLATABLE("TMainWindow",
                 "Game → Save as… keeps the whole game, with the names, the players and every "
                 "move, in a file of its own; Game → Open… takes it up again where it stopped, "
                 "with Undo and Redo through its moves. Open recent lists the last five."),
    TRANSLATABLE("TMainWindow",
                 "Game → Suggest a move (Shift+H) frames the computer's move for the player to "
                 "move until the next press. Game → Analyse opens a pane beside the board: who can"
                 " force a win from the position and the best move, framed on the board, and each "
                 "move of the game with what it did to its player's win: kept the win, let the win"
                 " go, found the win, or unknown where the computer could not prove it in time. "
                 "Choose a move in the list to see its position; the computer waits there until "
                 "you press on the board or choose Resume."),
    TRANSLATABLE("TMainWindow",
                 "To follow the lines through the layers, choose View → Show the lines through a "
                 "cell: every line through the cell under the pointer is outlined on all four "
                 "layers."),
    TRANSLATABLE("TMainWindow",
                 "View → Mark the last move marks the last piece placed: automatically in games "
                 "against the computer, or always, or never. Game → Scores counts the wins, losses"
                 " and draws of each pair of players, and of each player against each strength of "
                 "the computer."),
    TRANSLATABLE("TMainWindow",
                 "Without a mouse: the arrow keys move a cursor within a layer, Page Up and Page "
                 "Down or 1 to 4 to another layer, and Space or Enter puts your piece there."),
};

// The paragraphs in the language in use, a blank line between them.
std::string HowToPlayText() {
    // Every paragraph is looked up in the language in use at the moment of the call, so the result
    // is a snapshot: a later change of language does not alter a string already built.
    std::string text;
    // The separator goes before a paragraph, and the test sees the text as it was before this
    // addition. The first of the ten paragraphs finds it empty and gets none, the other nine get
    // one each, so no blank line leads or trails.
    for (const char* paragraph : HowToPlayParagraphs)
        text += (text.empty() ? "" : "\n\n") + Translate("TMainWindow", paragraph);
    return text;
}

} // namespace

// Builds the dialog on the first click and shows the same one on later clicks. ShowLanguage resets
// the pointer, so the first click after a change of language finds it null and builds the title
// and text again in the new language.
void TMainWindow::HowToPlayClick(TObject*) {
    if (!HowToPlayDialog) {
        // This canvas lives only until the end of the block, while the dialog stays on. The
        // pointer passed to the dialog must not be used after that.
        TCanvas picture(CubePictureWidth, CubePictureHeight, PixelRatio());
        // The cube has to be drawn before the dialog is constructed, since the dialog is handed
        // the canvas at that point.
        DrawCubePicture(picture);
        // The window owns the dialog through this member, so it is destroyed before the TForm part
        // of the window.
        HowToPlayDialog = std::make_unique<TDialog>(*this, Translate("TMainWindow", "How to play"),
                                                    HowToPlayText(), &picture);
    }
    HowToPlayDialog->Show();
}

// Works as HowToPlayClick does, without a picture: built when the pointer is null, kept between
// clicks, dropped by ShowLanguage.
void TMainWindow::AboutClick(TObject*) {
    if (!AboutDialog) {
        // The version macro must be a string literal, as it is joined to its neighbours at compile
        // time. The folder replaces %1 after the translation, so the text looked up is the same
        // wherever the game runs. The folder is read when the dialog is built, and a later change
        // of it does not show until the dialog is made again.
        const std::string text =
            "Glimmora " GLIMMORA_VERSION "\n\n" +
            Substituted(
                Translate("TMainWindow",
                          "Three-dimensional four in a row on a cube of 4 × 4 × 4 cells.\n\n"
                          "Licence: GPL-3.0-or-later. Glimmora is free software: you may share "
                          "and change it under the terms of the GNU General Public License, "
                          "version 3 or any later version. It comes with no warranty.\n\n"
                          "Saved games: Save writes options.txt and abc.txt into the folder the "
                          "game runs in, %1, and Load reads them from there."),
                {std::filesystem::current_path().string()});
        // If reading the folder or building the dialog throws, the pointer is still null and the
        // next click tries again.
        AboutDialog =
            std::make_unique<TDialog>(*this, Translate("TMainWindow", "About Glimmora"), text);
    }
    AboutDialog->Show();
}
