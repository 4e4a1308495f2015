// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/StatusLine.h"

#include "game/Globals.h"
#include "game/PlayerNames.h"
#include "vcl/Image.h"

namespace {

// Replaces the status line's picture and its accessible name together, so both give the same
// message. The two public functions differ only in how they derive the spoken text from the drawn
// one.
void Write(const std::string& text, TStatusPlace at, const std::string& readable) {
    TCanvas* canvas = StatusLine->Canvas();
    canvas->FillRect(StatusLine->ClientRect());
    canvas->TextOut(at.X, at.Y, text);
    StatusLine->SetAccessibleName(readable);
}

} // namespace

void WriteStatus(const std::string& text, TStatusPlace at) {
    // The blanks that place a text (" Drawn ") are not read.
    const std::size_t first = text.find_first_not_of(' ');
    // For " Drawn " the first letter is at 1 and the last at 5, giving length 5; a text of blanks
    // alone gives an empty name.
    Write(text, at,
          first == std::string::npos ? ""
                                     : text.substr(first, text.find_last_not_of(' ') + 1 - first));
}

void WritePlayerStatus(int player, const std::string& rest) {
    Write(PlayerName(player) + rest, NamedMessage, ReadableName(player) + rest);
}
