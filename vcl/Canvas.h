// SPDX-License-Identifier: GPL-3.0-or-later
// A persistent drawing surface: an image that keeps what is drawn on it.
#pragma once

#include "vcl/Font.h"
#include "vcl/Types.h"

#include <functional>
#include <memory>
#include <span>
#include <string>

class QImage;
class QFont;
class TBitmap;
class TDrawing;
class TSurface;
class TTextCells;
class TTextEdges;

// Coordinates are logical pixels; the pixels themselves are the screen's, `Ratio` device
// pixels to a logical one, so that what is drawn stays sharp on a dense screen.
class TCanvas {
public:
    // A white surface of the given logical size, at `ratio` device pixels to a logical one.
    TCanvas(int width, int height, double ratio = 1);
    ~TCanvas();
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    TFont Font;
    TBrush Brush;
    TPen Pen;

    // Fills with the brush and outlines with the pen; right and bottom are exclusive.
    void Rectangle(int left, int top, int right, int bottom);
    // Fills with the brush only; right and bottom are exclusive.
    void FillRect(const TRect& rect);
    // Writes the text, smoothed, with the top-left of its cell at (x, y) on the brush
    // colour; glyphs reaching outside the cell blend into what the surface holds there.
    void TextOut(int x, int y, const std::string& text);
    // How far the text written in the font advances, in logical pixels: where the next text
    // would begin.
    int TextWidth(const std::string& text);
    // Draws the bitmap at its own size; a transparent bitmap skips its transparent colour.
    void Draw(int x, int y, const TBitmap& bitmap);
    // Fills the polygon with the brush and outlines it with the pen.
    void Polygon(std::span<const TPoint> points);
    // Fills the ellipse inside the rectangle with the brush and outlines it with the pen.
    void Ellipse(int left, int top, int right, int bottom);
    // Moves the pen to a point; LineTo draws from there to another and moves the pen there.
    void MoveTo(int x, int y);
    void LineTo(int x, int y);

    // The colour of a logical pixel.
    TColor Pixel(int x, int y) const;
    // The logical picture: what the same drawing makes at a ratio of 1, pixel for pixel.
    // At a ratio of 1 that is the surface itself; at another it is drawn when asked for
    // after a change, which the program itself never does.
    const QImage& Image() const;
    // The surface's own pixels, Ratio() times the logical size.
    const QImage& DeviceImage() const;
    // True while nothing has been drawn: the surface is all white.
    bool Blank() const;
    // The edges of the text on the surface, in device pixels, for showing them over the
    // window.
    const TTextEdges& Edges() const;

    // Device pixels to a logical pixel.
    double Ratio() const;
    // Draws the surface again at another ratio, as the screen it is shown on has, from what
    // was drawn on it since it was last covered. Raises EFOpenError for a denser picture file
    // that cannot be read, and then stays as it was.
    void SetRatio(double ratio);

    // Called after every drawing operation with the area it drew on, so the owner can
    // repaint that.
    std::function<void(const TRect& area)> OnChange;

private:
    // The surface with everything drawn on it.
    TSurface& Drawn() const;
    const QFont& CurrentFont();
    void Changed(const TRect& area);
    // Draws a shape of a kind of TShapeOperation with these corners.
    void DrawShape(int kind, std::span<const TPoint> corners);

    const int width;
    const int height;
    std::unique_ptr<QFont> cachedFont;
    TFont cachedFor;
    std::unique_ptr<TTextCells> texts;
    std::unique_ptr<TDrawing> drawing;
    std::unique_ptr<TSurface> surface;
    // The logical picture where the ratio is not 1: made when asked for, dropped when drawn
    // on.
    mutable std::unique_ptr<TSurface> logical;
    TPoint penPosition;
};
