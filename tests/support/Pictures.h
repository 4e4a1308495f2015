// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures as the layer composes them, to hold against what a drawing surface shows. Needs
// no test framework: the fuzzer and the benchmarks use it too.
#pragma once

#include <QImage>

class TBitmap;

// A picture drawn at (0, 0) of a white surface of its size, then a piece, if any, over it,
// each with its own transparency.
QImage Composed(const TBitmap& beneath, const TBitmap* piece = nullptr);
