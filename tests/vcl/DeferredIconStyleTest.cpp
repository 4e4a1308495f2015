// SPDX-License-Identifier: GPL-3.0-or-later
// The application's style: the desktop's own, with the menu bar's overflow icon read only
// when it is drawn, and then the same as the desktop style's.
#include "vcl/internal/DeferredIconStyle.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyleFactory>
#include <gtest/gtest.h>
#include <memory>

namespace {

QImage Drawn(const QIcon& icon) {
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    icon.paint(&painter, image.rect());
    return image;
}

} // namespace

// Drawn, the overflow icon is the desktop style's; the other icons are the desktop style's.
TEST(DeferredIconStyle, DrawsTheDesktopStylesIcons) {
    DeferredIconStyle style;
    const std::unique_ptr<QStyle> desktop(QStyleFactory::create(style.baseStyle()->name()));
    ASSERT_NE(desktop, nullptr);
    for (QStyle::StandardPixmap which : {QStyle::SP_ToolBarHorizontalExtensionButton,
                                         QStyle::SP_DialogOkButton, QStyle::SP_ArrowRight}) {
        SCOPED_TRACE(which);
        const QIcon icon = style.standardIcon(which, nullptr, nullptr);
        const QImage drawn = Drawn(icon);
        EXPECT_EQ(drawn, Drawn(desktop->standardIcon(which)));
        EXPECT_EQ(icon.pixmap(16).toImage(), desktop->standardIcon(which).pixmap(16).toImage());
        EXPECT_EQ(icon.actualSize(QSize(64, 64)),
                  desktop->standardIcon(which).actualSize(QSize(64, 64)));
    }
    // An icon that draws something at all.
    const QImage overflow =
        Drawn(style.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, nullptr, nullptr));
    QImage blank(overflow.size(), overflow.format());
    blank.fill(Qt::transparent);
    EXPECT_NE(overflow, blank);
}
