#include "vcl/Bitmap.h"

#include "vcl/BmpLength.h"
#include "vcl/Exceptions.h"
#include "vcl/PosixFile.h"
#include "vcl/QtBridge.h"

#include <QImage>
#include <QPainter>
#include <fcntl.h>

std::vector<std::string> TBitmap::SearchPath;

TBitmap::TBitmap() : image(std::make_unique<QImage>()) {}

TBitmap::~TBitmap() = default;

namespace {

// Far more than any picture of the game takes; a bigger file is not one of its pictures.
constexpr std::size_t PictureFileLimit = std::size_t{64} << 20;

// The picture of a BMP file; a null image when the file cannot be read or holds less than
// its whole picture.
QImage ReadBmp(const std::string& path) {
    const TFileBytes file = ReadRegularFile(AT_FDCWD, path, PictureFileLimit);
    if (file.Result != TFileBytes::Read || !HoldsAllPixels(file.Bytes)) return {};
    return DecodePicture(file.Bytes, "BMP");
}

// Where a file is read from: a bare name of which nothing at all exists in the working
// directory comes from the first folder of the search path that has something of that
// name. Anything else under the name (a broken file, a folder, a dangling link) is what
// the name means, and fails to read as that.
std::string Located(const std::string& fileName) {
    if (fileName.find('/') != std::string::npos || !NothingAt(fileName)) return fileName;
    for (const std::string& folder : TBitmap::SearchPath) {
        const std::string path = folder + '/' + fileName;
        if (!NothingAt(path)) return path;
    }
    return fileName;
}

} // namespace

void TBitmap::LoadFromFile(const std::string& fileName) {
    const QImage read = ReadBmp(Located(fileName));
    if (read.isNull()) throw EFOpenError("Cannot open file \"" + fileName + "\".");
    *image = read.convertToFormat(QImage::Format_RGB32);
}

int TBitmap::Width() const {
    return image->width();
}

int TBitmap::Height() const {
    return image->height();
}

namespace {

QImage Resized(const QImage& source, int width, int height) {
    QImage result(width, height, QImage::Format_RGB32);
    result.fill(Qt::white);
    QPainter(&result).drawImage(0, 0, source);
    return result;
}

} // namespace

// A size the picture already has leaves it as it is, with no copy made.
void TBitmap::SetWidth(int width) {
    if (width != image->width()) *image = Resized(*image, width, image->height());
}

void TBitmap::SetHeight(int height) {
    if (height != image->height()) *image = Resized(*image, image->width(), height);
}
