// SPDX-License-Identifier: GPL-3.0-or-later
#include "vcl/Bitmap.h"

#include "vcl/Picture.h"

#include <QImage>
#include <QPainter>

std::vector<std::string> TBitmap::SearchPath;

TBitmap::TBitmap() : picture(std::make_shared<TPicture>(QImage())) {}

TBitmap::~TBitmap() = default;

namespace {

// Where a file may be read from: a bare name of which nothing at all exists in the working
// directory comes from the first folder of the search path that has something of that name.
// Anything else under the name (a broken file, a folder, a dangling link) is what the name
// means, and fails to read as that.
std::vector<std::string> Candidates(const std::string& fileName) {
    std::vector<std::string> paths{fileName};
    if (fileName.find('/') == std::string::npos)
        for (const std::string& folder : TBitmap::SearchPath)
            paths.push_back(folder + '/' + fileName);
    return paths;
}

} // namespace

void TBitmap::LoadFromFile(const std::string& fileName) {
    picture = TPicture::Read(Candidates(fileName), fileName);
}

const QImage& TBitmap::Image() const {
    return picture->Image();
}

int TBitmap::Width() const {
    return Image().width();
}

int TBitmap::Height() const {
    return Image().height();
}

namespace {

QImage Resized(const QImage& source, int width, int height) {
    QImage result(width, height, QImage::Format_RGB32);
    result.fill(Qt::white);
    QPainter(&result).drawImage(0, 0, source);
    return result;
}

} // namespace

// A size the picture already has leaves it as it is, with no copy made. A picture of another
// size is no longer what the denser files show: it is scaled for denser surfaces.
void TBitmap::SetWidth(int width) {
    if (width != Width()) picture = std::make_shared<TPicture>(Resized(Image(), width, Height()));
}

void TBitmap::SetHeight(int height) {
    if (height != Height()) picture = std::make_shared<TPicture>(Resized(Image(), Width(), height));
}
