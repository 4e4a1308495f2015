// Written text, kept for writing the same text again: used only inside the platform layer.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <deque>

class QPainter;

// Writes a text with the top-left of its cell at (x, y): the cell (advance by height) in the
// paper colour, then the glyphs in the ink colour.
void WriteText(QPainter& painter, const QFont& font, QColor ink, QColor paper, int x, int y,
               const QString& text);

// The cells of the texts a surface wrote lately. Mostly the same few are written again and
// again (the status line names the next player after every move), and shaping and
// rasterising a text is most of the cost of writing it; a kept cell is copied instead.
class TTextCells {
public:
    // The cell of a text as WriteText leaves it; a null image when the glyphs reach outside
    // the cell, so that writing it touches more than the cell and must be done in place.
    const QImage& Cell(const QFont& font, QColor ink, QColor paper, const QString& text);

private:
    struct Written {
        QFont Font;
        QRgb Ink;
        QRgb Paper;
        QString Text;
        QImage Cell;
    };
    std::deque<Written> recent;
};
