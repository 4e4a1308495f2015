// SPDX-License-Identifier: GPL-3.0-or-later
#include "vcl/internal/Picture.h"

#include "files/PosixFile.h"
#include "vcl/Exceptions.h"
#include "vcl/Translate.h"
#include "vcl/internal/BmpLength.h"
#include "vcl/internal/QtBridge.h"

#include <array>

namespace {

// The platform's words for a picture file that cannot be read.
std::string CannotOpen(const std::string& name) {
    return Substituted(Translate("TBitmap", "Cannot open file \"%1\"."), {name});
}

// Far more than any picture of the game takes, also at 3 x; a bigger file is not one of its
// pictures.
constexpr std::size_t PictureFileLimit = std::size_t{64} << 20;

// The densities denser files come in, sparsest first.
constexpr std::array<int, 2> Densities = {2, 3};

// A ratio as near a density as screens report it counts as that density.
constexpr double Tolerance = 1e-6;

// The picture of a BMP file read into memory; a null image when it could not be read or
// holds less than its whole picture.
QImage BmpOf(const TFileBytes& file) {
    if (file.Error || !HoldsAllPixels(file.Bytes)) return {};
    return DecodePicture(file.Bytes, "BMP").convertToFormat(QImage::Format_RGB32);
}

// The name of a denser file: "@2x" before the extension of the last part of the path.
std::string DenserName(const std::string& path, int density) {
    const std::size_t slash = path.rfind('/');
    const std::size_t dot = path.rfind('.');
    const std::size_t at =
        dot == std::string::npos || (slash != std::string::npos && dot < slash) ? path.size() : dot;
    return path.substr(0, at) + '@' + std::to_string(density) + 'x' + path.substr(at);
}

// A keyed picture scaled with its transparent pixels apart: each pixel's colour comes from
// the opaque pixels beneath it alone (weighted, as premultiplied pixels are), and it is
// opaque where more than half of what it covers is. Transparent pixels are the key exactly,
// and an opaque one that would come out as the key is moved off it by one step of blue.
QImage ScaledKeyed(const QImage& source, QSize size, QRgb key) {
    QImage weighted(source.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < source.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        auto* to = reinterpret_cast<QRgb*>(weighted.scanLine(y));
        for (int x = 0; x < source.width(); ++x) to[x] = from[x] == key ? 0 : from[x] | 0xFF000000;
    }
    const QImage smooth = weighted.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                              .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage result(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(smooth.constScanLine(y));
        auto* to = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            if (qAlpha(from[x]) < 128) {
                to[x] = key;
                continue;
            }
            const QRgb colour = qUnpremultiply(from[x]) | 0xFF000000;
            to[x] = colour == key ? colour ^ 1 : colour;
        }
    }
    return result;
}

} // namespace

TPicture::TPicture(QImage image, std::string path, std::string name)
    : image(std::move(image)), path(std::move(path)), name(std::move(name)) {}

std::shared_ptr<TPicture> TPicture::Read(const std::vector<std::string>& paths,
                                         const std::string& name) {
    const TFoundFile found = ReadFirstPresent(paths, PictureFileLimit);
    QImage read = BmpOf(found.File);
    if (read.isNull()) throw EFOpenError(CannotOpen(name));
    return std::make_shared<TPicture>(std::move(read), found.Path, name);
}

const QImage* TPicture::Denser(int density) {
    Density& file = densities[density];
    if (file.State == Density::Unknown) {
        const TFoundFile found = ReadFirstPresent({DenserName(path, density)}, PictureFileLimit);
        if (found.Path.empty()) {
            file.State = Density::Absent;
        } else {
            file.Image = BmpOf(found.File);
            file.State = file.Image.isNull() ? Density::Broken : Density::Read;
            if (file.State == Density::Broken)
                throw EFOpenError(CannotOpen(DenserName(name, density)));
        }
    }
    return file.State == Density::Read ? &file.Image : nullptr;
}

const QImage& TPicture::Source(double ratio) {
    if (ratio <= 1 + Tolerance || path.empty()) return image;
    for (int density : Densities)
        if (density >= ratio - Tolerance)
            if (const QImage* denser = Denser(density)) return *denser;
    for (auto density = Densities.rbegin(); density != Densities.rend(); ++density)
        if (*density < ratio - Tolerance)
            if (const QImage* denser = Denser(*density)) return *denser;
    return image;
}

const QImage& TPicture::At(double ratio, QSize size, std::optional<QRgb> key) {
    if (size == image.size()) return image;
    const QImage& source = Source(ratio);
    if (size == source.size()) return source;
    if (ratio != scaledFor) {
        scaled.clear();
        scaledFor = ratio;
    }
    for (const Scaled& made : scaled)
        if (made.Size == size && made.Key == key) return made.Image;
    QImage made = key ? ScaledKeyed(source, size, *key)
                      : source.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                            .convertToFormat(QImage::Format_RGB32);
    scaled.push_back({size, key, std::move(made)});
    return scaled.back().Image;
}
