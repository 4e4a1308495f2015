// SPDX-License-Identifier: GPL-3.0-or-later
// A picture loaded from a Windows bitmap file, optionally drawn with a transparent colour.
#pragma once

#include "vcl/Types.h"

#include <memory>
#include <string>
#include <vector>

class QImage;
class TPicture;

class TBitmap : public TObject {
public:
    TBitmap();
    ~TBitmap() override;

    // Folders searched, in order, for a bare file name of which nothing at all exists in the
    // working directory; the first that has something of that name is read.
    static std::vector<std::string> SearchPath;

    // Loads a BMP file by the bytes of its name; raises EFOpenError naming the file when it
    // cannot be read or holds less than its whole picture. Denser files of the picture
    // ("o0@2x.bmp") are read from beside the file only when a denser surface draws it.
    void LoadFromFile(const std::string& fileName);

    int Width() const;
    int Height() const;
    void SetWidth(int width);
    void SetHeight(int height);

    bool Transparent = false;
    TColor TransparentColor = clWhite;

    // The picture, one pixel a logical pixel.
    const QImage& Image() const;
    // The picture at every density, shared with the surfaces it is drawn on.
    const std::shared_ptr<TPicture>& Picture() const { return picture; }

private:
    std::shared_ptr<TPicture> picture;
};
