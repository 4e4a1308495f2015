// SPDX-License-Identifier: GPL-3.0-or-later
#include "vcl/internal/Drawing.h"

#include "vcl/internal/Picture.h"
#include "vcl/internal/Surface.h"

#include <QPainter>
#include <algorithm>

namespace {

// The logical areas of a surface that an operation touches, and covers with its own pixels.
struct Areas {
    // May reach beyond the surface; Add clips it before keeping it.
    QRect Touched;
    // Where nothing drawn earlier can show through any more; empty when something might.
    QRect Covered;
};

// Finds an operation's areas without drawing it, making or reading what drawing it needs.
struct Measurer {
    TSurface& Surface;

    Areas operator()(const TFillOperation& fill) const { return {fill.Area, fill.Area}; }
    Areas operator()(const TRectangleOperation& rectangle) const {
        return {rectangle.Area, rectangle.Area};
    }
    Areas operator()(const TTextOperation& text) const {
        Areas areas;
        // TextArea returns the touched area and sets the covered one through its last argument.
        areas.Touched =
            Surface.TextArea(text.At, text.Font, text.Ink, text.Paper, text.Text, areas.Covered);
        return areas;
    }
    Areas operator()(const TPictureOperation& picture) const {
        const QRect area = Surface.PictureArea(picture.At, *picture.Picture, picture.Key);
        // With a key, some pixels are skipped and show what lies below, so the picture covers
        // nothing.
        return {area, picture.Key ? QRect() : area};
    }
    Areas operator()(const TShapeOperation& shape) const {
        // The corners, with the pen's width around them.
        const int margin = shape.Pen.width() / 2 + 1;
        // A pen 3 wide gives a margin of 3 / 2 + 1 = 2 on each side. A shape never counts as
        // covering.
        return {shape.Points.boundingRect().adjusted(-margin, -margin, margin, margin), {}};
    }
};

// Draws one operation.
struct Drawer {
    TSurface& Surface;

    void operator()(const TFillOperation& fill) const { Surface.Fill(fill.Area, fill.Colour); }
    void operator()(const TRectangleOperation& rectangle) const {
        Surface.Rectangle(rectangle.Area, rectangle.Brush, rectangle.Pen);
    }
    void operator()(const TTextOperation& text) const {
        Surface.Text(text.At, text.Font, text.Ink, text.Paper, text.Text);
    }
    void operator()(const TPictureOperation& picture) const {
        Surface.Picture(picture.At, *picture.Picture, picture.Key);
    }
    void operator()(const TShapeOperation& shape) const {
        Surface.Shapes([&](QPainter& painter) {
            painter.setPen(shape.Pen);
            painter.setBrush(QColor(shape.Brush));
            const QPolygon& points = shape.Points;
            if (shape.Kind == TShapeOperation::Polygon) painter.drawPolygon(points);
            // The second corner is exclusive, and a one-pixel outline reaches one pixel past the
            // size given to QPainter: corners (0, 0) and (10, 10) give a size of 9 by 9, outlined
            // on pixels 0 to 9.
            if (shape.Kind == TShapeOperation::Ellipse)
                painter.drawEllipse(QRect(points[0].x(), points[0].y(),
                                          points[1].x() - points[0].x() - 1,
                                          points[1].y() - points[0].y() - 1));
            if (shape.Kind == TShapeOperation::Line) painter.drawLine(points[0], points[1]);
        });
    }
};

// Whether a later operation draws every pixel that an earlier transparent picture drew.
bool SamePictureAgain(const TOperation& earlier, const TOperation& later) {
    // A picture with a key covers nothing by its area, so without this test one drawn repeatedly
    // at the same place would pile up in the list.
    const auto* before = std::get_if<TPictureOperation>(&earlier);
    const auto* after = std::get_if<TPictureOperation>(&later);
    return before && after && before->Key && before->Picture == after->Picture &&
           before->At == after->At && before->Key == after->Key;
}

} // namespace

// Only records the operation; Flush draws it later. Earlier operations that it hides are dropped
// first, which keeps the list from growing with every repaint.
QRect TDrawing::Add(TOperation operation, TSurface& surface) {
    const Areas areas = std::visit(Measurer{surface}, operation);
    const QRect bounds(QPoint(0, 0), surface.Size());
    const QRect covered = areas.Covered & bounds;
    std::erase_if(kept, [&](const Kept& earlier) {
        const bool dropped =
            covered.contains(earlier.Touched) || SamePictureAgain(earlier.Operation, operation);
        // The count must match the entries still waiting, or Flush would walk the list for
        // nothing.
        if (dropped && !earlier.Drawn) --undrawn;
        return dropped;
    });
    // An operation wholly outside the surface is not kept. The move has to come after the erasing
    // above, which still reads the operation.
    if (areas.Touched.intersects(bounds)) {
        kept.push_back({std::move(operation), areas.Touched & bounds, false});
        ++undrawn;
    }
    // The area is returned unclipped, unlike the one kept.
    return areas.Touched;
}

void TDrawing::Flush(TSurface& surface) {
    if (undrawn == 0) return;
    // Goes from the oldest to the newest, so that later drawing lands on top. An entry is marked
    // only once drawn: if drawing throws, it and those after it still wait for the next Flush.
    for (Kept& each : kept)
        if (!each.Drawn) {
            std::visit(Drawer{surface}, each.Operation);
            each.Drawn = true;
        }
    undrawn = 0;
}

// Replays the whole list on a surface, whether or not entries were drawn before, and leaves their
// marks and the count alone.
void TDrawing::DrawOn(TSurface& surface) {
    const QRect bounds(QPoint(0, 0), surface.Size());
    for (Kept& each : kept) {
        // Areas may differ from surface to surface, so the kept one grows to hold both. Add then
        // drops an operation by area only when the new one covers it on each.
        each.Touched |= std::visit(Measurer{surface}, each.Operation).Touched & bounds;
        std::visit(Drawer{surface}, each.Operation);
    }
}
