// SPDX-License-Identifier: GPL-3.0-or-later
// The questions asked before a game going on is lost: by New game, and by Quit or the
// window's close button. The computer does not think while the player is asked.
#include "app/MainWindow.h"
#include "vcl/Question.h"
#include "vcl/Translate.h"

namespace {

// The answers of the questions, as their index in the lists of answers below.
enum NewGameAnswer : std::size_t { Abandon, CancelNewGame };
enum QuitAnswer : std::size_t { SaveFirst, QuitWithoutSaving, CancelQuit };

} // namespace

void TMainWindow::NewGameClick(TObject* Sender) {
    if (play.NewGameAbandons()) {
        play.HoldTheComputer();
        const std::size_t answer =
            Ask(*this, Translate("TMainWindow", "Abandon this game?"),
                {{Translate("TMainWindow", "Abandon"), TAnswerRole::Destructive},
                 {Translate("TMainWindow", "Cancel"), TAnswerRole::Reject}},
                CancelNewGame, CancelNewGame);
        if (answer != Abandon) {
            play.LetTheComputerThink();
            return;
        }
    }
    StartClick(Sender);
}

// Cancelled, or a save that fails (its error box tells why), the game goes on.
void TMainWindow::FormCloseQuery(TObject* Sender, bool& CanClose) {
    if (play.QuitLoses()) {
        play.HoldTheComputer();
        const std::size_t answer =
            Ask(*this,
                Translate("TMainWindow",
                          "Save this game before quitting? Saving replaces the saved game."),
                {{Translate("TMainWindow", "Save"), TAnswerRole::Accept},
                 {Translate("TMainWindow", "Quit without saving"), TAnswerRole::Destructive},
                 {Translate("TMainWindow", "Cancel"), TAnswerRole::Reject}},
                CancelQuit, CancelQuit);
        if (answer == CancelQuit) {
            CanClose = false;
            play.LetTheComputerThink();
            return;
        }
        if (answer == SaveFirst) {
            try {
                SaveClick(Sender);
            } catch (...) {
                play.LetTheComputerThink();
                throw;
            }
        }
    }
    play.Quit();
}
