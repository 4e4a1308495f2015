// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/StatusLine.h"

#include "app/PlayerNames.h"
#include "vcl/Image.h"
#include "vcl/Translate.h"

#include <string>

namespace {

// The text of a message that names a player, with the name as given.
std::string Naming(MessageId id, const std::string& name) {
    // An id without a case of its own reads as the turn message, so a new message that names a
    // player needs a case here.
    switch (id) {
    case MessageId::Winner:
        return Substituted(Translate("TMainWindow", "%1 is the winner."), {name});
    case MessageId::Resigned:
        return Substituted(Translate("TMainWindow", "%1 resigned."), {name});
    case MessageId::Waiting:
        return Substituted(Translate("TMainWindow", "Waiting for %1."), {name});
    case MessageId::Declined:
        return Substituted(Translate("TMainWindow", "%1 declined."), {name});
    default:
        return Substituted(Translate("TMainWindow", "%1 is on the turn."), {name});
    }
}

// The text of a message that names nobody.
std::string Plain(MessageId id) {
    // Here the fallback is the draw; its blanks belong to the text that is looked up for
    // translation.
    switch (id) {
    case MessageId::DrawAgreed:
        return Translate("TMainWindow", "Draw agreed.");
    case MessageId::ConnectionLost:
        return Translate("TMainWindow", "Connection lost.");
    default:
        return Translate("TMainWindow", " Drawn ");
    }
}

} // namespace

void WriteStatus(TImage& statusLine, const Message& message) {
    std::string text, readable;
    int x = 70;
    // Whether a player is set, not the id, chooses between the two kinds of text.
    if (message.Who) {
        text = Naming(message.Id, message.Name);
        readable = Naming(message.Id, ReadableName(*message.Who, message.Name));
    } else {
        // The blanks that place the draw's text are not read.
        text = Plain(message.Id);
        // For " Drawn " the first letter is at 1 and the last at 5, so 5 + 1 - 1 = 5 characters
        // are kept: "Drawn". A text of blanks alone has no first letter and gives an empty string,
        // as substr would throw on npos.
        const std::size_t first = text.find_first_not_of(' ');
        readable = first == std::string::npos
                       ? ""
                       : text.substr(first, text.find_last_not_of(' ') + 1 - first);
        if (message.Id == MessageId::Drawn) x = 170;
    }
    TCanvas* canvas = statusLine.Canvas();
    // Wiped first, or the end of a longer message would stay beside a shorter one.
    canvas->FillRect(statusLine.ClientRect());
    canvas->TextOut(x, 50, text);
    statusLine.SetAccessibleName(readable);
}
