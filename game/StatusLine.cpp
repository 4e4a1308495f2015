#include "game/StatusLine.h"

#include "game/Globals.h"
#include "vcl/Image.h"

void WriteStatus(const std::string& text, TStatusPlace at) {
    TCanvas* canvas = StatusLine->Canvas();
    canvas->FillRect(StatusLine->ClientRect());
    canvas->TextOut(at.X, at.Y, text);
}
