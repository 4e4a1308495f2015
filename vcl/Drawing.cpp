// SPDX-License-Identifier: GPL-3.0-or-later
#include "vcl/internal/Drawing.h"

#include "vcl/internal/Picture.h"
#include "vcl/internal/Surface.h"

#include <QPainter>
#include <algorithm>

namespace {

// Draws one operation: the logical area it touched, and the one it covered with its own
// pixels.
struct Drawer {
    TSurface& Surface;
    QRect Covered;

    QRect operator()(const TFillOperation& fill) {
        Surface.Fill(fill.Area, fill.Colour);
        return Covered = fill.Area;
    }
    QRect operator()(const TRectangleOperation& rectangle) {
        Surface.Rectangle(rectangle.Area, rectangle.Brush, rectangle.Pen);
        return Covered = rectangle.Area;
    }
    QRect operator()(const TTextOperation& text) {
        return Surface.Text(text.At, text.Font, text.Ink, text.Paper, text.Text, Covered);
    }
    QRect operator()(const TPictureOperation& picture) {
        const QRect area(picture.At, picture.Picture->Image().size());
        Surface.Picture(picture.At, *picture.Picture, picture.Key);
        if (!picture.Key) Covered = area;
        return area;
    }
    QRect operator()(const TShapeOperation& shape) {
        Surface.Shapes([&](QPainter& painter) {
            painter.setPen(shape.Pen);
            painter.setBrush(QColor(shape.Brush));
            const QPolygon& points = shape.Points;
            if (shape.Kind == TShapeOperation::Polygon) painter.drawPolygon(points);
            if (shape.Kind == TShapeOperation::Ellipse)
                painter.drawEllipse(QRect(points[0].x(), points[0].y(),
                                          points[1].x() - points[0].x() - 1,
                                          points[1].y() - points[0].y() - 1));
            if (shape.Kind == TShapeOperation::Line) painter.drawLine(points[0], points[1]);
        });
        // The corners, with the pen's width around them.
        const int margin = shape.Pen.width() / 2 + 1;
        return shape.Points.boundingRect().adjusted(-margin, -margin, margin, margin);
    }
};

// Whether a later operation draws every pixel that an earlier transparent picture drew.
bool SamePictureAgain(const TOperation& earlier, const TOperation& later) {
    const auto* before = std::get_if<TPictureOperation>(&earlier);
    const auto* after = std::get_if<TPictureOperation>(&later);
    return before && after && before->Key && before->Picture == after->Picture &&
           before->At == after->At && before->Key == after->Key;
}

} // namespace

QRect TDrawing::Draw(TOperation operation, TSurface& surface) {
    Drawer drawer{surface, {}};
    const QRect touched = std::visit(drawer, operation);
    const QRect bounds(QPoint(0, 0), surface.Size());
    const QRect covered = drawer.Covered & bounds;
    std::erase_if(kept, [&](const Kept& earlier) {
        return covered.contains(earlier.Touched) || SamePictureAgain(earlier.Operation, operation);
    });
    if (touched.intersects(bounds)) kept.push_back({std::move(operation), touched & bounds});
    return touched;
}

void TDrawing::DrawOn(TSurface& surface) {
    const QRect bounds(QPoint(0, 0), surface.Size());
    for (Kept& each : kept) {
        Drawer drawer{surface, {}};
        each.Touched |= std::visit(drawer, each.Operation) & bounds;
    }
}
