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
class TTextCells;
class TTextEdges;

class TCanvas {
public:
    // A white surface of the given size.
    TCanvas(int width, int height);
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
    // Draws the bitmap at its own size; a transparent bitmap skips its transparent colour.
    void Draw(int x, int y, const TBitmap& bitmap);
    // Fills the polygon with the brush and outlines it with the pen.
    void Polygon(std::span<const TPoint> points);
    // Fills the ellipse inside the rectangle with the brush and outlines it with the pen.
    void Ellipse(int left, int top, int right, int bottom);
    // Moves the pen to a point; LineTo draws from there to another and moves the pen there.
    void MoveTo(int x, int y);
    void LineTo(int x, int y);

    TColor Pixel(int x, int y) const;
    // The surface's pixels.
    const QImage& Image() const;
    // True while nothing has been drawn: the surface is all white.
    bool Blank() const;
    // The edges of the text on the surface, for showing them over the window.
    const TTextEdges& Edges() const { return *edges; }

    // Called after every drawing operation with the area it drew on, so the owner can
    // repaint that.
    std::function<void(const TRect& area)> OnChange;

private:
    const QFont& CurrentFont();
    void Changed(const TRect& area);
    // The area a shape with these corners covers, with the pen's width around it.
    void ChangedAround(std::span<const TPoint> corners);

    QImage& Surface() const;

    const int width;
    const int height;
    // Null until first drawn on or read.
    std::unique_ptr<QImage> image;
    std::unique_ptr<QFont> cachedFont;
    TFont cachedFor;
    std::unique_ptr<TTextCells> texts;
    TPoint penPosition;
    std::unique_ptr<TTextEdges> edges;
};
