// SPDX-License-Identifier: GPL-3.0-or-later
#include "vcl/DevicePixels.h"

#include <QMouseEvent>
#include <QWidget>
#include <cmath>

int DeviceEdge(int logical, double ratio) {
    return static_cast<int>(std::floor(logical * ratio + 0.5));
}

int LogicalPixelOf(int device, double ratio) {
    // Found from the edges themselves, so that the two never disagree at a half.
    int logical = static_cast<int>(std::floor(device / ratio));
    while (DeviceEdge(logical + 1, ratio) <= device) ++logical;
    while (DeviceEdge(logical, ratio) > device) --logical;
    return logical;
}

QPoint WindowDevicePixel(const QWidget& receiver, const QMouseEvent& event) {
    // Qt gives a widget the pointer's point rounded to whole logical pixels, and the exact
    // point only in its window's coordinates (the scene's). An event made for the widget
    // alone, as test tools make them, has the widget's own point there instead.
    const QPointF place = receiver.mapTo(receiver.window(), QPointF(0, 0));
    const QPointF scene = event.scenePosition(), rounded = event.position();
    const bool fromWindow = std::abs(scene.x() - place.x() - rounded.x()) <= 0.5 &&
                            std::abs(scene.y() - place.y() - rounded.y()) <= 0.5;
    const QPointF inWindow = fromWindow ? scene : rounded + place;
    const double ratio = receiver.devicePixelRatioF();
    // The pixel the point lies in. A device pixel's own point, divided by the ratio on its
    // way here, may come back a hair below it.
    const auto device = [ratio](double logical) {
        return static_cast<int>(std::floor(logical * ratio + 1e-6));
    };
    return {device(inWindow.x()), device(inWindow.y())};
}

QPoint PixelAt(const QWidget& widget, QPoint windowDevice) {
    const double ratio = widget.devicePixelRatioF();
    const QPoint place = widget.mapTo(widget.window(), QPoint(0, 0));
    return {LogicalPixelOf(windowDevice.x() - DeviceEdge(place.x(), ratio), ratio),
            LogicalPixelOf(windowDevice.y() - DeviceEdge(place.y(), ratio), ratio)};
}
