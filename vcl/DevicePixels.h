// SPDX-License-Identifier: GPL-3.0-or-later
// Where logical pixels lie among a screen's device pixels at any display scale, and so which
// pixel of a widget a mouse event points at: for the layer and for widgets built over it.
#pragma once

#include <QPoint>

class QMouseEvent;
class QWidget;

// The device pixel at which a logical edge lies, at `ratio` device pixels to a logical one:
// the nearest, halves up. Surfaces put the edges of what they draw there, and Qt puts a
// widget's painting there in its window, so that what adjoins in logical pixels adjoins in
// device pixels too.
int DeviceEdge(int logical, double ratio);

// The logical pixel whose device pixels hold a device pixel: the one whose edge is the last
// at or before it.
int LogicalPixelOf(int device, double ratio);

// The device pixel of the receiver's window under the pointer of a mouse event it got.
QPoint WindowDevicePixel(const QWidget& receiver, const QMouseEvent& event);

// The logical pixel of a widget that its window shows at one of its device pixels: outside
// the widget's own area where the widget shows none there.
QPoint PixelAt(const QWidget& widget, QPoint windowDevice);
