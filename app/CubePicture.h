// SPDX-License-Identifier: GPL-3.0-or-later
// The picture of How to play: the four layers stacked into one cube, seen from above at a
// slant, with a line of four through all of them.
#pragma once

#include "vcl/Types.h"

class TCanvas;

// The size of the picture.
inline constexpr int CubePictureWidth = 250;
inline constexpr int CubePictureHeight = 290;

// Where the middle of a position's square of a layer lies in the picture.
TPoint CubePictureCentre(int layer, int position);

// The colours of the layers, the grid and the line with its pieces.
inline constexpr TColor CubePictureLayer = RGBColor(214, 230, 250);
inline constexpr TColor CubePictureLine = RGBColor(200, 30, 30);

// Draws the picture on a white canvas of its size: the layers from the first at the top to
// the fourth, the corners joined from layer to layer, and the cells of the line through the
// cube's body diagonal marked and joined.
void DrawCubePicture(TCanvas& canvas);
