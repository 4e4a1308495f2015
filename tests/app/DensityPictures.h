// SPDX-License-Identifier: GPL-3.0-or-later
// The game's pictures as the files of each density hold them, to hold against what a dense
// screen shows.
#pragma once

#include <QImage>
#include <QRect>
#include <string>

class TCanvas;

// The densities the pictures come in, and the one a screen of the ratio draws from: the
// nearest at or above it, or else the densest.
int DensityFor(double ratio);

// The pixels of one of the game's pictures at a density: "o0.bmp" at 1, "o0@2x.bmp" at 2.
QImage PictureFile(const std::string& name, int density);

// A piece over a cell picture, both of one density: the piece where it is not white.
QImage PieceOver(const QImage& cell, const QImage& piece);

// The device pixels of a logical area of a surface: its edges at the nearest device pixel.
QRect DeviceArea(const TCanvas& canvas, const QRect& logical);
