// SPDX-License-Identifier: GPL-3.0-or-later
#include "vcl/internal/DeferredIconStyle.h"

#include <QIconEngine>

namespace {

// An icon of the base style, asked for when it is first drawn or measured.
class DeferredIcon : public QIconEngine {
public:
    // The style is not owned and must outlive the icon and its clones.
    DeferredIcon(const QStyle* style, QStyle::StandardPixmap which) : style(style), which(which) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().pixmap(size, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().actualSize(size, mode, state);
    }
    // The clone starts without the loaded icon and asks the style for it again when needed.
    QIconEngine* clone() const override { return new DeferredIcon(style, which); }

private:
    const QIcon& Icon() {
        // The first paint or measurement loads the icon, and later ones reuse it.
        if (icon.isNull()) icon = style->standardIcon(which);
        return icon;
    }

    const QStyle* style;
    QStyle::StandardPixmap which;
    QIcon icon;
};

} // namespace

QIcon DeferredIconStyle::standardIcon(StandardPixmap which, const QStyleOption* option,
                                      const QWidget* widget) const {
    // Asks the base style, not this one, whose answer would be another deferred icon, and so on
    // without end. The option and widget are left out, as they may be gone when the icon is
    // loaded. The QIcon owns the engine.
    if (which == SP_ToolBarHorizontalExtensionButton)
        return QIcon(new DeferredIcon(baseStyle(), which));
    return QProxyStyle::standardIcon(which, option, widget);
}
