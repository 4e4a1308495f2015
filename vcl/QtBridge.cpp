// SPDX-License-Identifier: GPL-3.0-or-later
#include "vcl/internal/QtBridge.h"

#include "vcl/internal/FontFaces.h"

#include <QBuffer>
#include <QFontMetrics>
#include <QImageReader>

QFont ToQFont(const TFont& font, QFont::StyleStrategy strategy) {
    const TFontFace face = InstalledFace(font.Name);
    QFont result;
    result.setFamilies({ToQString(face.Family), ToQString(face.Fallback)});
    result.setBold(font.Bold);
    if (face.SmallCaps) result.setCapitalization(QFont::SmallCaps);
    result.setStyleStrategy(strategy);
    if (font.Height < 0) {
        result.setPixelSize(-font.Height);
    } else if (font.Height > 0) {
        // The largest character size whose cell (ascent + descent) fits the height.
        int size = font.Height;
        for (; size > 1; --size) {
            result.setPixelSize(size);
            if (QFontMetrics(result).height() <= font.Height) break;
        }
        result.setPixelSize(size);
    }
    return result;
}

QImage DecodePicture(const std::string& bytes, const char* format) {
    QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    // Told the format and not to guess, the reader goes straight to its decoder instead of
    // first loading every image format plugin to ask.
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}
