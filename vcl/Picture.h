// SPDX-License-Identifier: GPL-3.0-or-later
// A picture at the densities screens want: used only inside the platform layer.
#pragma once

#include <QImage>
#include <QSize>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// A picture as its file holds it, and the same picture drawn denser for screens of more
// device pixels to a logical one, in files beside it named as desktop programs name them
// ("o0@2x.bmp" for "o0.bmp"). A denser file is read the first time a surface of a ratio
// above 1 draws the picture, never before: at 1 only the picture's own file is read.
class TPicture {
public:
    // The picture read from `path`, which was asked for as `name`: a denser file is looked
    // for beside `path`, and an error names it after `name`. Without a path the picture has
    // no denser files.
    explicit TPicture(QImage image, std::string path = {}, std::string name = {});

    // Reads the BMP file of the first of these paths (the bytes of each) under which
    // anything exists; raises EFOpenError naming `name` when there is none, or it cannot be
    // read or holds less than its whole picture.
    static std::shared_ptr<TPicture> Read(const std::vector<std::string>& paths,
                                          const std::string& name);

    // The picture itself, one pixel a logical pixel (RGB32).
    const QImage& Image() const { return image; }

    // The picture for a surface of `ratio` device pixels to a logical one, `size` device
    // pixels large (RGB32): the denser file of the nearest density at or above the ratio, or
    // else the densest below it (the picture itself at the least), scaled smoothly to the
    // size where it is not that size already. With a key, the pixels of the key colour are
    // transparent: scaled apart from the colours, they stay exactly the key, and no other
    // pixel becomes the key or takes a share of it. A denser file that exists but cannot be
    // read raises EFOpenError naming it, once; the picture is then drawn without it.
    const QImage& At(double ratio, QSize size, std::optional<QRgb> key);

private:
    // A denser file: not yet looked for, absent, broken, or read.
    struct Density {
        enum { Unknown, Absent, Broken, Read } State = Unknown;
        QImage Image;
    };
    struct Scaled {
        QSize Size;
        std::optional<QRgb> Key;
        QImage Image;
    };
    // The picture of the density the ratio draws from.
    const QImage& Source(double ratio);
    // The denser file of this density, read when first wanted: null when it is not there.
    const QImage* Denser(int density);

    QImage image;
    std::string path;
    std::string name;
    std::map<int, Density> densities;
    // The scalings made for the latest ratio; a surface keeps to one ratio until it moves.
    double scaledFor = 0;
    std::deque<Scaled> scaled;
};
