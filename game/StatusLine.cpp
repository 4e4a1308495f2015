#include "game/StatusLine.h"

#include "game/Globals.h"
#include "vcl/Image.h"

void WriteStatus(const std::string& text, int x, int y) {
    TCanvas* canvas = StatusLine->Canvas();
    canvas->FillRect(StatusLine->ClientRect());
    canvas->TextOut(x, y, text);
}
