// SPDX-License-Identifier: GPL-3.0-or-later
// What was drawn on a surface, to draw it again at another ratio: used only inside the
// platform layer.
#pragma once

#include <QColor>
#include <QFont>
#include <QPen>
#include <QPolygon>
#include <QRect>
#include <QString>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

class TPicture;
class TSurface;

struct TFillOperation {
    QRect Area;
    QRgb Colour;
};

struct TRectangleOperation {
    QRect Area;
    QRgb Brush;
    QRgb Pen;
};

struct TTextOperation {
    QPoint At;
    QFont Font;
    QRgb Ink;
    QRgb Paper;
    QString Text;
};

struct TPictureOperation {
    QPoint At;
    std::shared_ptr<TPicture> Picture;
    // The transparent colour of a transparent picture.
    std::optional<QRgb> Key;
};

// A polygon or an ellipse filled with the brush and outlined with the pen, or a line.
struct TShapeOperation {
    enum TKind { Polygon, Ellipse, Line } Kind;
    // The polygon's corners, the corners of the ellipse's rectangle (right and bottom
    // exclusive), or the line's ends.
    QPolygon Points;
    QRgb Brush;
    QPen Pen;
};

using TOperation = std::variant<TFillOperation, TRectangleOperation, TTextOperation,
                                TPictureOperation, TShapeOperation>;

// The operations drawn on a surface, in order, without those whose every pixel a later one
// has drawn over: drawn on a white surface they make what the surface shows. An operation
// is dropped when a later one covers, with pixels of its own, the whole area the earlier
// touched (a text's area is where its glyphs fell at 1 and at the ratios it was drawn at);
// a transparent picture also when the same picture is drawn again at the same place, as that
// draws the very pixels it drew. So the list stays about as short as what the surface shows:
// the board's cells, the panels' last texts. A text whose glyphs reach out of its cell is
// kept each time it is written again at its place, as its edges there blend once more.
//
// An operation is drawn on the surface when its pixels are next wanted, not when it is added:
// of what is drawn over before then (a status line written anew several times in one move) only
// what still shows is drawn, which gives the same pixels, as every operation sets each pixel
// from that pixel alone. What drawing needs (the glyphs, a denser picture file) is made or
// read when the operation is added, where an error it raises belongs.
class TDrawing {
public:
    // Keeps the operation, to be drawn on the surface: returns the logical area it draws on.
    QRect Add(TOperation operation, TSurface& surface);
    // Draws on the surface, in order, the kept operations not yet drawn on it.
    void Flush(TSurface& surface);
    // Draws every kept operation on another surface, a new one, in order.
    void DrawOn(TSurface& surface);
    // How many operations are kept.
    std::size_t Size() const { return kept.size(); }

private:
    struct Kept {
        TOperation Operation;
        // The logical area of the surface it touches at 1 and at the ratios it was drawn at.
        QRect Touched;
        // Whether it is drawn on the surface it was added for.
        bool Drawn;
    };
    std::vector<Kept> kept;
    // How many of them are not.
    std::size_t undrawn = 0;
};
