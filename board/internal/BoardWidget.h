// SPDX-License-Identifier: GPL-3.0-or-later
// The widget of a board overlay, inside the board's library: it lies over the board's pictures,
// paints the outlines and the cursor, takes the keyboard focus and follows the pointer.
#pragma once

#include <QWidget>

class TBoardCells;

class BoardWidget : public QWidget {
public:
    BoardWidget(TBoardCells& owner, QWidget* parent);
    ~BoardWidget() override;

    TBoardCells& Owner() const { return owner; }

    // Covers the pictures, which must have been placed already.
    void Place();
    // Where a cell lies in the widget.
    QRect CellRect(int cell) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The index of one of the board's pictures; -1 for another widget.
    int PictureIndex(const QObject* widget) const;
    // The cell under a point of the picture of that index; -1 for none.
    int CellUnder(int picture, QPoint at) const;

    TBoardCells& owner;
};
