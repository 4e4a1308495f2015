// A picture loaded from a Windows bitmap file, optionally drawn with a transparent colour.
#pragma once

#include "vcl/Types.h"

#include <memory>
#include <string>
#include <vector>

class QImage;

class TBitmap : public TObject {
public:
    TBitmap();
    ~TBitmap() override;

    // Folders searched, in order, for a bare file name of which nothing at all exists in the
    // working directory; the first that has something of that name is read.
    static std::vector<std::string> SearchPath;

    // Loads a BMP file by the bytes of its name; raises EFOpenError naming the file when it
    // cannot be read or holds less than its whole picture.
    void LoadFromFile(const std::string& fileName);

    int Width() const;
    int Height() const;
    void SetWidth(int width);
    void SetHeight(int height);

    bool Transparent = false;
    TColor TransparentColor = clWhite;

    const QImage& Image() const { return *image; }

private:
    std::unique_ptr<QImage> image;
};
