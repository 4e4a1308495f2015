// SPDX-License-Identifier: GPL-3.0-or-later
// What a grab of the window shows where the tests look closely: captions and smoothed text.
#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <vector>

// The pixels of a button's caption in a grab of the window: those of the button's face that
// stand out from the face's colour at the left end of their row (a face may be shaded from
// top to bottom). The frame, a few pixels wide, is left out.
std::vector<QColor> CaptionPixels(const QImage& shot, const QRect& button);

// Whether a caption shows greyed as the desktop's disabled text: it has pixels, and none of
// them has a hue or is darker than that text.
bool Greyed(const std::vector<QColor>& caption);
// How many of the pixels are close to the colour in every channel.
int NearColour(const std::vector<QColor>& pixels, QColor colour);

// The pixels of the area that are paler in some channel than both the text and the colour
// behind it: a smoothed edge lies between the two in every channel.
std::vector<QPoint> PalerThanBoth(const QImage& shot, const QRect& area, QColor text,
                                  QColor behind);

// How many pixels of the area are neither the text's colour nor the one behind: the
// intermediate shades of a smoothed edge.
int Shades(const QImage& shot, const QRect& area, QColor text, QColor behind);
