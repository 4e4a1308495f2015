// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/internal/BoardWidget.h"

#include "board/BoardCells.h"
#include "vcl/DevicePixels.h"
#include "vcl/EnabledChange.h"
#include "vcl/QtColor.h"

#include <QApplication>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

// The cursor: a yellow frame between two black lines, plain on every picture.
constexpr int CursorWidth = 5;
const QColor CursorColour(255, 214, 0);
// An outline lies inside the cursor's frame, so both show on the cell under the cursor.
constexpr int OutlineInset = CursorWidth;
constexpr int OutlineWidth = 3;

// The mark: a white square in a black frame at the middle of the cell, plain on every picture
// and sharp at any scale, for it lies on whole pixels.
constexpr int MarkSize = 14;
constexpr int MarkFrame = 3;

// Fills a frame of the given width along the inside of a rectangle.
void FillFrame(QPainter& painter, const QRect& r, int width, const QColor& colour) {
    painter.fillRect(r.left(), r.top(), r.width(), width, colour);
    painter.fillRect(r.left(), r.bottom() + 1 - width, r.width(), width, colour);
    painter.fillRect(r.left(), r.top(), width, r.height(), colour);
    painter.fillRect(r.right() + 1 - width, r.top(), width, r.height(), colour);
}

} // namespace

BoardWidget::BoardWidget(TBoardCells& owner, QWidget* parent) : QWidget(parent), owner(owner) {
    // Presses reach the pictures below; the board takes the focus only from the keyboard.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::TabFocus);
    qApp->installEventFilter(this);
}

BoardWidget::~BoardWidget() = default;

void BoardWidget::Place() {
    QRect area;
    for (TImage* picture : owner.Pictures()) {
        area |= picture->Widget()->geometry();
        picture->Widget()->setMouseTracking(true);
    }
    setGeometry(area);
    raise();
}

QRect BoardWidget::CellRect(int cell) const {
    const int side = owner.Side();
    const int size = owner.CellPixels();
    const int perPicture = side * side;
    const QWidget* picture = owner.Pictures()[cell / perPicture]->Widget();
    const int place = cell % perPicture;
    return {picture->x() - x() + place % side * size, picture->y() - y() + place / side * size,
            size, size};
}

int BoardWidget::PictureIndex(const QObject* widget) const {
    const auto& pictures = owner.Pictures();
    for (std::size_t k = 0; k < pictures.size(); ++k)
        if (pictures[k]->Widget() == widget) return static_cast<int>(k);
    return -1;
}

int BoardWidget::CellUnder(int picture, QPoint at) const {
    const int side = owner.Side();
    const int size = owner.CellPixels();
    if (at.x() < 0 || at.y() < 0 || at.x() >= side * size || at.y() >= side * size) return -1;
    return picture * side * side + at.y() / size * side + at.x() / size;
}

void BoardWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (owner.Mark() >= 0) {
        const QRect cell = CellRect(owner.Mark());
        const QRect mark(cell.left() + (cell.width() - MarkSize) / 2,
                         cell.top() + (cell.height() - MarkSize) / 2, MarkSize, MarkSize);
        painter.fillRect(mark, Qt::black);
        painter.fillRect(mark.adjusted(MarkFrame, MarkFrame, -MarkFrame, -MarkFrame), Qt::white);
    }
    for (const TCellOutline& outline : owner.Outlines()) {
        const QRect band = CellRect(outline.Cell)
                               .adjusted(OutlineInset, OutlineInset, -OutlineInset, -OutlineInset);
        QPen pen(ToQColor(outline.Color), OutlineWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
        if (outline.Dashed) pen.setDashPattern({2, 1});
        painter.setPen(pen);
        // A pen is centred on its path: this path puts the whole pen inside the band.
        const int half = OutlineWidth / 2;
        painter.drawRect(band.adjusted(half, half, -OutlineWidth + half, -OutlineWidth + half));
    }
    if (!owner.CursorShown()) return;
    const QRect cell = CellRect(owner.Cursor());
    FillFrame(painter, cell, CursorWidth, Qt::black);
    FillFrame(painter, cell.adjusted(1, 1, -1, -1), CursorWidth - 2, CursorColour);
}

void BoardWidget::focusInEvent(QFocusEvent* event) {
    // Reached with Tab, the board shows where its cursor is.
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
        owner.ShowCursor(owner.Cursor());
    // After the widget's own focus event, readers hear the cell under the cursor.
    QMetaObject::invokeMethod(
        this, [this] { owner.ReportChanges(); }, Qt::QueuedConnection);
    QWidget::focusInEvent(event);
}

void BoardWidget::focusOutEvent(QFocusEvent* event) {
    // Readers hear the cell again when the focus comes back.
    owner.ReportChanges();
    QWidget::focusOutEvent(event);
}

void BoardWidget::changeEvent(QEvent* event) {
    // What the board draws does not depend on whether it takes keys, but a disabled board
    // hides its cursor; it is not painted anew as a whole, which would paint the four layers
    // below it again.
    if (event->type() != QEvent::EnabledChange) return QWidget::changeEvent(event);
    if (!isEnabled()) owner.HideCursor();
    ReportEnabledChange(this);
}

void BoardWidget::hideEvent(QHideEvent* event) {
    owner.HideCursor();
    QWidget::hideEvent(event);
}

bool BoardWidget::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == window())
            owner.MousePressed();
        break;
    case QEvent::MouseMove:
        if (const int picture = PictureIndex(watched); picture >= 0) {
            const QWidget& shown = *owner.Pictures()[picture]->Widget();
            const QPoint at =
                PixelAt(shown, WindowDevicePixel(shown, static_cast<QMouseEvent&>(*event)));
            if (const int cell = CellUnder(picture, at); cell >= 0) owner.PointerAt(cell);
        }
        break;
    case QEvent::Leave:
        if (PictureIndex(watched) >= 0) owner.PointerAt(-1);
        break;
    default:
        break;
    }
    return false;
}
