// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScreenPixels.h"

#include <QApplication>
#include <QPalette>

#include <algorithm>
#include <cstdlib>

// Judges a window grab by its colour channels. CaptionPixels picks out a button's caption, whose
// pixels Greyed and NearColour can then test, while PalerThanBoth and Shades scan an area of
// smoothed text over one background colour. Rectangles are in the grab's own pixels and must lie
// inside it.
std::vector<QColor> CaptionPixels(const QImage& shot, const QRect& button) {
    constexpr int Frame = 4;
    constexpr int StandsOut = 24;
    std::vector<QColor> caption;
    // A button of 80 by 24 leaves a face of 72 by 16.
    const QRect face = button.adjusted(Frame, Frame, -Frame, -Frame);
    for (int y = face.top(); y <= face.bottom(); ++y) {
        // The caption must not reach this column, or its own colour would be taken for the face's.
        const QColor plain = shot.pixelColor(face.left(), y);
        for (int x = face.left(); x <= face.right(); ++x) {
            const QColor pixel = shot.pixelColor(x, y);
            // One channel is enough: against a plain red of 200, 175 differs by 25 and counts,
            // while 176 does not.
            if (std::abs(pixel.red() - plain.red()) > StandsOut ||
                std::abs(pixel.green() - plain.green()) > StandsOut ||
                std::abs(pixel.blue() - plain.blue()) > StandsOut)
                caption.push_back(pixel);
        }
    }
    return caption;
}

bool Greyed(const std::vector<QColor>& caption) {
    const QColor disabled = QApplication::palette().color(QPalette::Disabled, QPalette::ButtonText);
    // The check for pixels comes first because all_of holds for an empty list.
    return !caption.empty() && std::all_of(caption.begin(), caption.end(), [&](QColor pixel) {
        const auto [low, high] = std::minmax({pixel.red(), pixel.green(), pixel.blue()});
        // Both limits leave room for small differences: with the disabled text at lightness 120, a
        // pixel of (112, 118, 114) has a spread of 6 and a lightness of 115, and passes.
        return high - low <= 8 && pixel.lightness() >= disabled.lightness() - 8;
    });
}

int NearColour(const std::vector<QColor>& pixels, QColor colour) {
    constexpr int Near = 40;
    return static_cast<int>(std::count_if(pixels.begin(), pixels.end(), [&](QColor pixel) {
        // The limit is inclusive: near (100, 100, 100), (140, 60, 100) counts and (141, 100, 100)
        // does not.
        return std::abs(pixel.red() - colour.red()) <= Near &&
               std::abs(pixel.green() - colour.green()) <= Near &&
               std::abs(pixel.blue() - colour.blue()) <= Near;
    }));
}

std::vector<QPoint> PalerThanBoth(const QImage& shot, const QRect& area, QColor text,
                                  QColor behind) {
    std::vector<QPoint> paler;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor pixel = shot.pixelColor(x, y);
            // Equal is not paler: between a text of 0 and a background of 240, 240 passes and 241
            // is reported.
            if (pixel.red() > std::max(text.red(), behind.red()) ||
                pixel.green() > std::max(text.green(), behind.green()) ||
                pixel.blue() > std::max(text.blue(), behind.blue()))
                paler.emplace_back(x, y);
        }
    return paler;
}

int Shades(const QImage& shot, const QRect& area, QColor text, QColor behind) {
    int shades = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor pixel = shot.pixelColor(x, y);
            // An exact comparison, so one step off in a single channel already counts; the truth
            // value adds 0 or 1.
            shades += pixel.rgb() != text.rgb() && pixel.rgb() != behind.rgb();
        }
    return shades;
}
