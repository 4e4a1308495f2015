// SPDX-License-Identifier: GPL-3.0-or-later
#include "vcl/EnabledChange.h"

#include <QAccessible>
#include <QWidget>

// The event carries the flags that changed, not their new values, so one event serves both
// directions.
void ReportEnabledChange(QWidget* widget) {
    QAccessible::State disabled;
    disabled.disabled = true;
    QAccessibleStateChangeEvent changed(widget, disabled);
    QAccessible::updateAccessibility(&changed);
}
