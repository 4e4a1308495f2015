// SPDX-License-Identifier: GPL-3.0-or-later
// How wide a text is written: the cell TextOut fills with the brush, in every face of the
// window, Cyrillic letters included.
#include "vcl/Canvas.h"

#include <gtest/gtest.h>

TEST(TextWidth, IsTheCellTextOutFills) {
    constexpr TColor Red = RGBColor(255, 0, 0);
    for (const char* face : {"Arial", "Comic Sans MS", "Copperplate Gothic Light", "Courier"})
        for (const char* text : {"Player 1 is on the turn.", "Ходит Игрок 1.", "WWWWWWWW"}) {
            SCOPED_TRACE(std::string(face) + ": " + text);
            TCanvas canvas(400, 60);
            canvas.Brush.Color = Red;
            canvas.Font = {face, clBlack, 28};
            const int width = canvas.TextWidth(text);
            canvas.TextOut(10, 10, text);
            int right = 0;
            for (int x = 0; x < 400; ++x)
                if (canvas.Pixel(x, 10) == Red) right = x + 1;
            EXPECT_EQ(right, 10 + width);
        }
}
