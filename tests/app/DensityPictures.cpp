// SPDX-License-Identifier: GPL-3.0-or-later
#include "DensityPictures.h"

#include "WorkingFolder.h"
#include "vcl/Canvas.h"

#include <QDir>
#include <cmath>

int DensityFor(double ratio) {
    // A ratio of 1.25 already takes density 2, and so does 3, the densest there is.
    return ratio <= 1 ? 1 : 2;
}

QImage PictureFile(const std::string& name, int density) {
    std::string file = name;
    // The name must contain a dot: without one, rfind gives npos and insert throws
    // std::out_of_range.
    if (density != 1) file.insert(file.rfind('.'), "@" + std::to_string(density) + "x");
    QImage picture(QDir(PicturesFolder()).filePath(QString::fromStdString(file)));
    // Qt takes a density from the name; the pixels are what count here.
    picture.setDevicePixelRatio(1);
    // RGB32 pixels read back opaque, so PieceOver can compare them with qRgb(255, 255, 255).
    return picture.convertToFormat(QImage::Format_RGB32);
}

QImage PieceOver(const QImage& cell, const QImage& piece) {
    QImage shown = cell;
    // The loops follow the cell's size, so the piece must be at least as large.
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (piece.pixel(x, y) != qRgb(255, 255, 255)) shown.setPixel(x, y, piece.pixel(x, y));
    return shown;
}

QRect DeviceArea(const TCanvas& canvas, const QRect& logical) {
    // Edges are rounded, not widths, so adjoining areas neither gap nor overlap: at ratio 1.5,
    // left 3 and width 3 give edges 5 and 9, pixels 5 to 8.
    const auto edge = [&canvas](int v) {
        return static_cast<int>(std::lround(v * canvas.Ratio()));
    };
    // QRect's second corner is inclusive, hence the - 1 after rounding.
    return QRect(QPoint(edge(logical.left()), edge(logical.top())),
                 QPoint(edge(logical.left() + logical.width()) - 1,
                        edge(logical.top() + logical.height()) - 1));
}
