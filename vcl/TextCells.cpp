#include "vcl/TextCells.h"

#include <QFontMetrics>
#include <QPainter>

void WriteText(QPainter& painter, const QFont& font, QColor ink, QColor paper, int x, int y,
               const QString& text) {
    const QFontMetrics metrics(font);
    painter.fillRect(QRect(x, y, metrics.horizontalAdvance(text), metrics.height()), paper);
    painter.setFont(font);
    painter.setPen(ink);
    painter.drawText(x, y + metrics.ascent(), text);
}

namespace {

// Whether the glyphs of a text stay inside its cell: drawn alone with a margin of a cell
// height all round, no pixel of the margin is touched.
bool GlyphsStayInCell(const QFont& font, QColor ink, const QString& text) {
    const QFontMetrics metrics(font);
    const int margin = metrics.height();
    const QRect cell(margin, margin, metrics.horizontalAdvance(text), metrics.height());
    QImage glyphs(cell.width() + 2 * margin, cell.height() + 2 * margin,
                  QImage::Format_ARGB32_Premultiplied);
    glyphs.fill(Qt::transparent);
    QPainter painter(&glyphs);
    painter.setFont(font);
    painter.setPen(ink);
    painter.drawText(margin, margin + metrics.ascent(), text);
    painter.end();
    for (int y = 0; y < glyphs.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(glyphs.constScanLine(y));
        for (int x = 0; x < glyphs.width(); ++x)
            if (line[x] != 0 && !cell.contains(x, y)) return false;
    }
    return true;
}

} // namespace

const QImage& TTextCells::Cell(const QFont& font, QColor ink, QColor paper, const QString& text) {
    constexpr std::size_t Kept = 8;
    for (const Written& written : recent)
        if (written.Text == text && written.Ink == ink.rgb() && written.Paper == paper.rgb() &&
            written.Font == font)
            return written.Cell;
    QImage cell;
    const QFontMetrics metrics(font);
    const int advance = metrics.horizontalAdvance(text);
    if (advance > 0 && GlyphsStayInCell(font, ink, text)) {
        cell = QImage(advance, metrics.height(), QImage::Format_RGB32);
        QPainter painter(&cell);
        WriteText(painter, font, ink, paper, 0, 0, text);
    }
    if (recent.size() == Kept) recent.pop_back();
    recent.push_front({font, ink.rgb(), paper.rgb(), text, cell});
    return recent.front().Cell;
}
