// SPDX-License-Identifier: GPL-3.0-or-later
#include "FractionalPress.h"

#include <QTest>
#include <QWidget>
#include <QWindow>

void PressBetweenPixels(QWidget* widget, QPointF at) {
    QWindow* window = widget->window()->windowHandle();
    const QPointF local = widget->mapTo(widget->window(), at);
    const QPointF global = window->mapToGlobal(local);
    // On QTest's clock, and as its clicks do, far enough apart that none is taken for a
    // double click.
    QTest::lastMouseTimestamp += 1;
    qt_handleMouseEvent(window, local, global, Qt::LeftButton, Qt::LeftButton,
                        QEvent::MouseButtonPress, Qt::NoModifier, QTest::lastMouseTimestamp);
    qt_handleMouseEvent(window, local, global, Qt::NoButton, Qt::LeftButton,
                        QEvent::MouseButtonRelease, Qt::NoModifier, QTest::lastMouseTimestamp);
    QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
}
