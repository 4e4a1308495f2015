// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/StatusLine.h"

#include "app/PlayerNames.h"
#include "vcl/Image.h"

#include <string>

void WriteStatus(TImage& statusLine, const Message& message) {
    std::string text = " Drawn ", readable = "Drawn";
    int x = 170;
    if (message.Who) {
        const std::string rest =
            message.Id == MessageId::Winner ? " is the winner." : " is on the turn.";
        text = message.Name + rest;
        readable = ReadableName(*message.Who, message.Name) + rest;
        x = 70;
    }
    TCanvas* canvas = statusLine.Canvas();
    canvas->FillRect(statusLine.ClientRect());
    canvas->TextOut(x, 50, text);
    statusLine.SetAccessibleName(readable);
}
