// SPDX-License-Identifier: GPL-3.0-or-later
// Conversions between the layer's values and Qt's; used only inside the platform layer.
#pragma once

#include "vcl/Font.h"
#include "vcl/QtColor.h"

#include <QFont>
#include <QImage>
#include <QString>
#include <string>

inline QString ToQString(const std::string& text) {
    return QString::fromStdString(text);
}

inline std::string FromQString(const QString& text) {
    return text.toStdString();
}

// The Qt font for a layer font: the face mapped to an installed one and the height
// converted from the layer's sign convention.
QFont ToQFont(const TFont& font, QFont::StyleStrategy strategy = QFont::PreferDefault);

// The picture that the bytes of a file of this format ("BMP", "PNG") hold; a null image when
// they hold none.
QImage DecodePicture(const std::string& bytes, const char* format);
