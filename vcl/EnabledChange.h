// SPDX-License-Identifier: GPL-3.0-or-later
// What assistive technology is told of a widget that shows the same enabled or not: for the
// layer's controls and for widgets built over the layer.
#pragma once

class QWidget;

// Tells assistive technology that the widget was enabled or disabled, as Qt's own handling of
// that change does, for a widget that shows the same either way and so is not painted anew.
void ReportEnabledChange(QWidget* widget);
