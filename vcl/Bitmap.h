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

    // Folders searched, in order, for a bare file name that the working directory lacks.
    static std::vector<std::string> SearchPath;

    // Loads a BMP file; raises EFOpenError naming the file when it cannot be read.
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
