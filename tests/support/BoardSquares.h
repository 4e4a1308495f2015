// SPDX-License-Identifier: GPL-3.0-or-later
// What the board shows, cell by cell. Needs no test framework: the fuzzer and the benchmarks
// use it too.
#pragma once

#include <QImage>

// The square of a cell (in cell order) on its layer's drawing surface.
QImage CellSquare(int cell);
