#include "vcl/Bitmap.h"

#include "vcl/Exceptions.h"
#include "vcl/QtBridge.h"

#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPainter>

std::vector<std::string> TBitmap::SearchPath;

TBitmap::TBitmap() : image(std::make_unique<QImage>()) {}

TBitmap::~TBitmap() = default;

namespace {

QImage ReadBmp(const QString& path) {
    if (!QFileInfo(path).isFile()) return {};
    // Told the format and not to guess, the reader goes straight to its BMP decoder instead
    // of first loading every image format plugin to ask.
    QImageReader reader(path, "BMP");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

} // namespace

void TBitmap::LoadFromFile(const std::string& fileName) {
    const QString name = ToQString(fileName);
    QImage read = ReadBmp(name);
    if (read.isNull() && QFileInfo(name).fileName() == name)
        for (const std::string& folder : SearchPath) {
            read = ReadBmp(ToQString(folder) + '/' + name);
            if (!read.isNull()) break;
        }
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
