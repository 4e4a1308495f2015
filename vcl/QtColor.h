// SPDX-License-Identifier: GPL-3.0-or-later
// The layer's colours as Qt's and back: for the layer, and for code above it that looks at the
// window's pixels with Qt, as the tests do.
#pragma once

#include "vcl/Types.h"

#include <QColor>

inline QColor ToQColor(TColor color) {
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

inline TColor FromQColor(QColor color) {
    return RGBColor(color.red(), color.green(), color.blue());
}
