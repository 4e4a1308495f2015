// SPDX-License-Identifier: GPL-3.0-or-later
// A mouse press at a point between pixels, as a fractional or large display scale delivers
// it (QTest presses take whole points only).
#pragma once

#include <QPointF>

class QWidget;

// Sends a left-button press and release at the point, in the widget's own coordinates, to
// the widget's window as the platform does: Qt then finds the widget under the point and
// hands it the point as it does a real pointer's.
void PressBetweenPixels(QWidget* widget, QPointF at);
