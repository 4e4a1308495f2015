// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's own style, which reads the icon of a menu bar's overflow button only when the
// button shows: reading it when the bar is made would load every image format plugin, a cost
// at every start-up for a button a window as wide as ours never shows. Used only inside the
// platform layer.
#pragma once

#include <QProxyStyle>

class DeferredIconStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override;
};
