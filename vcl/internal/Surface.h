// SPDX-License-Identifier: GPL-3.0-or-later
// The pixels of a drawing surface at one ratio of device pixels to logical ones: used only
// inside the platform layer.
#pragma once

#include "vcl/internal/TextEdges.h"

#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>
#include <functional>
#include <optional>

class QPainter;

class TPicture;
class TTextCells;
struct TWrittenText;

// Every operation takes logical coordinates and draws at full resolution. Edges of areas are
// rounded to the nearest device pixel, the same way for every operation, so that areas that
// adjoin or coincide in logical pixels adjoin or coincide in device pixels too. At a ratio
// of 1 a device pixel is a logical pixel.
class TSurface {
public:
    // A white surface of the logical size; its pixels are made when first drawn on or read.
    TSurface(QSize size, double ratio, TTextCells& texts);

    double Ratio() const { return ratio; }
    // The logical size.
    QSize Size() const { return size; }
    // The device pixels (RGB32), white until drawn on.
    const QImage& Pixels() const;
    // True while nothing has been drawn or read: the surface is all white.
    bool Blank() const { return pixels.isNull(); }
    const TTextEdges& Edges() const { return edges; }

    void Fill(const QRect& area, QRgb colour);
    // Fills with the brush inside an outline one logical pixel wide in the pen's colour.
    void Rectangle(const QRect& area, QRgb brush, QRgb pen);
    // Writes the text with the top-left of its cell at `at`, on the paper's colour; glyphs
    // outside the cell blend into what the surface holds there.
    void Text(QPoint at, const QFont& font, QRgb ink, QRgb paper, const QString& text);
    // The logical area that Text draws on, with what it draws on at a ratio of 1 where the
    // ratio is another, and in `cell` the logical cell; draws nothing.
    QRect TextArea(QPoint at, const QFont& font, QRgb ink, QRgb paper, const QString& text,
                   QRect& cell) const;
    // Draws the picture at its own logical size; with a key, the pixels of that colour are
    // skipped.
    void Picture(QPoint at, TPicture& picture, std::optional<QRgb> key);
    // The logical area that Picture draws on; draws nothing, but makes the picture ready at
    // this ratio (raising EFOpenError for a denser file that cannot be read).
    QRect PictureArea(QPoint at, TPicture& picture, std::optional<QRgb> key) const;
    // Lets `draw` draw shapes with a painter whose coordinates are logical pixels.
    void Shapes(const std::function<void(QPainter& painter)>& draw);

private:
    // Whether a text written at this cell fills it with its kept picture.
    static bool Fits(const TWrittenText& written, const QRect& box);
    QImage& Writable();
    // The device pixels of a logical area.
    QRect ToDevice(const QRect& area) const;
    // The logical area that holds the device pixels of an area.
    QRect ToLogical(const QRect& device) const;

    const QSize size;
    const double ratio;
    const QSize deviceSize;
    TTextCells& texts;
    // Null until first drawn on or read.
    mutable QImage pixels;
    TTextEdges edges;
};
