// SPDX-License-Identifier: GPL-3.0-or-later
// Generates the game's bitmaps: ten pieces, the cell pictures, the board
// background, the title banner and the game-screen decoration; and the
// program's icon.
//
// Usage: make_pictures OUTDIR          (the sixteen pictures, and each drawn for screens of
//                                       twice the density: o0@2x.bmp and so on)
//        make_pictures --icon OUTDIR   (the icon: SVG and PNGs of the usual sizes)
//
// The game treats pure white as transparent, both when it draws a piece over a
// cell and for the banner pictures shown over the blue window. So pure white is
// used only where the picture should be see-through, piece silhouettes are
// never blended with white, and the banners are anti-aliased against the
// window's own blue instead of against white.

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <QString>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr int kCell = 40;
constexpr double kCentre = 19.5; // centre of a 40 px cell in pixel-index coordinates
constexpr double kPieceRadius = 16.6;
// Samples across a pixel, in each direction, where a picture is shaded point by point.
constexpr int kSub = 4;
// The densities the pictures are drawn at: the game's own pixels, and twice as many in each
// direction for dense screens. Every picture is the same drawing at each, in the pixel-index
// coordinates of the picture at 1.
constexpr std::array<int, 2> kDensities = {1, 2};

// Where the middle of pixel i of a picture drawn `density` times denser lies, in the
// pixel-index coordinates of the picture at 1 (where pixel k's middle is k).
double atOne(int i, int density) {
    return (i + 0.5) / density - 0.5;
}

// Where the s-th of kSub samples across pixel i lies, likewise.
double sampleAt(int i, int s, int density) {
    return atOne(i, density) - 0.5 / density + (s + 0.5) / (kSub * density);
}
const QRgb kWhite = qRgb(255, 255, 255);
const QColor kWindowBlue(54, 132, 226);

struct Vec3 {
    double x, y, z;
};

Vec3 normalized(Vec3 v) {
    const double len = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return {v.x / len, v.y / len, v.z / len};
}

double dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

struct Rgb {
    double r, g, b;
};

Rgb mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb scale(Rgb a, double k) {
    return {a.r * k, a.g * k, a.b * k};
}

int channel(double v, int maxValue) {
    return std::clamp(static_cast<int>(std::lround(v)), 0, maxValue);
}

// Cell pictures and pieces stay below pure white so white keeps meaning "transparent".
QRgb toRgb(Rgb c, int maxValue = 250) {
    return qRgb(channel(c.r, maxValue), channel(c.g, maxValue), channel(c.b, maxValue));
}

Rgb fromColor(const QColor& c) {
    return {double(c.red()), double(c.green()), double(c.blue())};
}

// ---------------------------------------------------------------------------
// Pieces

// Ten colours chosen to be told apart at a glance, also by the two players
// side by side on the board.
const std::array<Rgb, 10> kPieceColours = {{
    {212, 28, 36},  // red
    {32, 78, 214},  // blue
    {34, 158, 52},  // green
    {242, 192, 22}, // amber
    {128, 48, 182}, // purple
    {246, 118, 18}, // orange
    {18, 168, 178}, // teal
    {228, 58, 162}, // pink
    {52, 54, 62},   // charcoal
    {128, 74, 34},  // brown
}};

// Glossy marble shading for one sample point on the unit disc.
Rgb shadeMarble(Rgb base, double dx, double dy) {
    const double d2 = std::min(dx * dx + dy * dy, 0.999);
    const Vec3 n{dx, dy, std::sqrt(1.0 - d2)};
    const Vec3 light = normalized({-0.5, -0.62, 0.6});
    const Vec3 half = normalized({light.x, light.y, light.z + 1.0});

    const double diffuse = std::max(0.0, dot(n, light));
    const double gleam = std::pow(std::max(0.0, dot(n, half)), 60.0);
    const double sheen = std::pow(std::max(0.0, dot(n, half)), 8.0);
    // Light bouncing back from the board brightens the lower-right edge a little.
    const double bounce = std::pow(std::max(0.0, dot(n, normalized({0.55, 0.7, 0.2}))), 3.0);

    Rgb c = scale(base, 0.32 + 0.78 * diffuse);
    c = mix(c, mix(base, {250, 250, 250}, 0.35), 0.25 * bounce);
    c = mix(c, mix(base, {250, 250, 250}, 0.5), 0.18 * sheen);
    // Highlight tinted with the piece colour, never pure white.
    const Rgb highlight = mix(base, {250, 250, 250}, 0.86);
    return mix(c, highlight, std::min(1.0, gleam * 1.1));
}

// A piece on pure white. Each pixel is either wholly inside the disc (shaded,
// with a darker rim) or exactly white, so the silhouette has no pale fringe
// once white is made transparent.
QImage makePiece(Rgb base, int density) {
    const int size = kCell * density;
    QImage img(size, size, QImage::Format_RGB32);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const double dist =
                std::hypot(atOne(x, density) - kCentre, atOne(y, density) - kCentre);
            if (dist > kPieceRadius) {
                img.setPixel(x, y, kWhite);
                continue;
            }
            Rgb sum{0, 0, 0};
            for (int sy = 0; sy < kSub; ++sy) {
                for (int sx = 0; sx < kSub; ++sx) {
                    const double px = sampleAt(x, sx, density);
                    const double py = sampleAt(y, sy, density);
                    const Rgb s = shadeMarble(base, (px - kCentre) / kPieceRadius,
                                              (py - kCentre) / kPieceRadius);
                    sum = {sum.r + s.r, sum.g + s.g, sum.b + s.b};
                }
            }
            Rgb c = scale(sum, 1.0 / (kSub * kSub));
            if (dist > kPieceRadius - 1.1) {
                c = scale(base, 0.45); // crisp dark rim keeps the piece readable on any cell
            }
            img.setPixel(x, y, toRgb(c));
        }
    }
    return img;
}

// ---------------------------------------------------------------------------
// Cells. Every cell carries the same 1 px grid line on its border so that a
// 4 x 4 layer of cells shows a continuous grid whatever each cell contains.

const Rgb kGridLine{78, 94, 124};
const Rgb kBevelLight{222, 230, 242};
const Rgb kBevelDark{150, 164, 188};

Rgb boardColour(double y) {
    // Soft blue-grey with a faint top-to-bottom gradient.
    return mix({198, 210, 228}, {182, 196, 218}, y / (kCell - 1));
}

// Border and bevel shared by all cells; returns true if (x, y) belongs to it.
bool frameColour(int x, int y, Rgb& out) {
    if (x == 0 || y == 0 || x == kCell - 1 || y == kCell - 1) {
        out = kGridLine;
        return true;
    }
    if (x == 1 || y == 1) {
        out = kBevelLight;
        return true;
    }
    if (x == kCell - 2 || y == kCell - 2) {
        out = kBevelDark;
        return true;
    }
    return false;
}

// Shallow round hollow where a piece sits: shaded darker on the upper-left
// inner wall, lighter on the lower-right.
Rgb hollow(Rgb base, double px, double py) {
    constexpr double kHollowRadius = 15.0;
    const double dx = px - kCentre;
    const double dy = py - kCentre;
    const double r = std::hypot(dx, dy);
    if (r > kHollowRadius + 0.7) {
        return base;
    }
    Rgb c = scale(base, 0.95);
    if (r > kHollowRadius - 2.5 && r > 0.0) {
        const double wall = (r - (kHollowRadius - 2.5)) / 2.5;  // 0 inside .. 1 at the lip
        const double facing = (dx + dy) / (r * std::sqrt(2.0)); // -1 upper-left .. +1 lower-right
        c = facing < 0 ? mix(c, scale(base, 0.78), -facing * wall)
                       : mix(c, mix(base, {250, 250, 250}, 0.45), facing * wall);
    }
    const double edge = std::clamp(kHollowRadius + 0.7 - r, 0.0, 1.0);
    return mix(base, c, edge);
}

// The frame's lines stay whole pixels of the picture at 1, so they are as sharp at every
// density.
template <typename Interior> QImage makeCell(int density, Interior interior) {
    const int size = kCell * density;
    QImage img(size, size, QImage::Format_RGB32);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            Rgb c;
            if (!frameColour(x / density, y / density, c)) {
                Rgb sum{0, 0, 0};
                for (int sy = 0; sy < kSub; ++sy) {
                    for (int sx = 0; sx < kSub; ++sx) {
                        const Rgb s = interior(sampleAt(x, sx, density), sampleAt(y, sy, density));
                        sum = {sum.r + s.r, sum.g + s.g, sum.b + s.b};
                    }
                }
                c = scale(sum, 1.0 / (kSub * kSub));
            }
            img.setPixel(x, y, toRgb(c));
        }
    }
    return img;
}

QImage makeEmptyCell(int density) {
    return makeCell(density, [](double px, double py) { return hollow(boardColour(py), px, py); });
}

// Winning cell: warm gold glowing out from under the piece.
QImage makeWinCell(int density) {
    return makeCell(density, [](double px, double py) {
        const double r = std::hypot(px - kCentre, py - kCentre);
        const Rgb gold =
            mix({250, 196, 40}, {232, 150, 22}, std::clamp((r - 14.0) / 14.0, 0.0, 1.0));
        const double glow = std::exp(-std::pow((r - 16.5) / 4.5, 2.0));
        Rgb c = mix(gold, {255, 246, 168}, glow);
        if (r < 14.0) {
            c = mix(c, {255, 236, 130}, 0.5); // centre stays bright if the cell is seen empty
        }
        return c;
    });
}

// Hint mark: the empty cell with a bold green target in its middle.
QImage makeHintCell(int density) {
    return makeCell(density, [](double px, double py) {
        const Rgb base = hollow(boardColour(py), px, py);
        const double r = std::hypot(px - kCentre, py - kCentre);
        const Rgb green{28, 170, 64};
        const Rgb greenLight{120, 226, 120};
        const Rgb outline{12, 84, 34};
        auto band = [r](double inner, double outer) {
            return std::clamp(std::min(r - inner, outer - r) + 0.5, 0.0, 1.0);
        };
        // Light from the upper left, as on the pieces.
        const double lit = std::clamp(0.5 - (px - kCentre + py - kCentre) / 30.0, 0.0, 1.0);
        const Rgb ringFill = mix(green, greenLight, lit * 0.6);
        Rgb c = base;
        c = mix(c, outline, band(8.0, 13.5)); // ring with dark edges
        c = mix(c, ringFill, band(9.0, 12.5));
        c = mix(c, outline, band(-1.0, 4.8)); // centre dot with dark edge
        c = mix(c, mix(green, greenLight, lit), band(-1.0, 3.8));
        return c;
    });
}

// Board background: the 4 x 4 layer of empty cells under a wooden-toned
// wash, in a dark frame.
QImage makeBackground(const QImage& cell, int density) {
    constexpr int kSize = 4 * kCell;
    const int cellSize = kCell * density;
    QImage img(kSize * density, kSize * density, QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = QColor::fromRgb(cell.pixel(x % cellSize, y % cellSize));
            const double t = (atOne(x, density) + atOne(y, density)) / double(2 * kSize - 2);
            const Rgb wash = mix({214, 176, 120}, {160, 112, 64}, t);
            Rgb out = mix(fromColor(c), scale(wash, fromColor(c).b / 210.0), 0.55);
            const int lx = x / density, ly = y / density;
            const int edge = std::min({lx, ly, kSize - 1 - lx, kSize - 1 - ly});
            if (edge < 3) {
                out = edge == 1 ? Rgb{150, 104, 58} : Rgb{74, 46, 22};
            }
            img.setPixel(x, y, toRgb(out));
        }
    }
    return img;
}

// ---------------------------------------------------------------------------
// Banners. Drawn anti-aliased on a transparent layer, then flattened over the
// window blue; untouched pixels become pure white, the transparent colour.

// A layer of w x h pixels at 1, `density` times as many in each direction.
QImage newLayer(int w, int h, int density) {
    QImage img(w * density, h * density, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

// Draws on a layer in the coordinates of the picture at 1.
void drawAtOne(QPainter& p, int density) {
    if (density != 1) {
        p.scale(density, density);
    }
}

QImage flattenForWindow(const QImage& layer) {
    QImage out(layer.size(), QImage::Format_RGB32);
    const QRgb blue = kWindowBlue.rgb();
    for (int y = 0; y < layer.height(); ++y) {
        for (int x = 0; x < layer.width(); ++x) {
            const QRgb p = layer.pixel(x, y); // premultiplied ARGB
            const int a = qAlpha(p);
            if (a == 0) {
                out.setPixel(x, y, kWhite);
                continue;
            }
            auto over = [a](int fg, int bg) {
                return std::min(255, fg + (bg * (255 - a) + 127) / 255);
            };
            QRgb c = qRgb(over(qRed(p), qRed(blue)), over(qGreen(p), qGreen(blue)),
                          over(qBlue(p), qBlue(blue)));
            if (c == kWhite) {
                c = qRgb(254, 254, 254);
            }
            out.setPixel(x, y, c);
        }
    }
    return out;
}

QFont namedFont(const QString& family, int pixelSize, bool bold, bool italic) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(true);
    return font;
}

QPainterPath textPath(const QFont& font, const QString& text, double centreX, double baseline) {
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF box = path.boundingRect();
    return path.translated(centreX - box.center().x(), baseline);
}

// Gold letters with a dark outline, a soft drop shadow and a glossy upper half.
void drawGoldText(QPainter& p, const QPainterPath& path, double outlineWidth) {
    const QRectF box = path.boundingRect();
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);

    // Drop shadow, a few blurred-looking layers.
    for (int i = 3; i >= 1; --i) {
        QPainterPathStroker stroker;
        stroker.setWidth(outlineWidth + 2.5 * i);
        stroker.setJoinStyle(Qt::RoundJoin);
        const QPainterPath shadow =
            (stroker.createStroke(path) + path).translated(outlineWidth * 0.7, outlineWidth * 0.9);
        p.fillPath(shadow, QColor(10, 20, 60, 38));
    }

    // Outline: a wide dark stroke with a thin amber line inside it.
    QPainterPathStroker outer;
    outer.setWidth(outlineWidth * 2);
    outer.setJoinStyle(Qt::RoundJoin);
    p.fillPath(outer.createStroke(path) + path, QColor(58, 30, 8));
    QPainterPathStroker inner;
    inner.setWidth(outlineWidth * 0.9);
    inner.setJoinStyle(Qt::RoundJoin);
    p.fillPath(inner.createStroke(path), QColor(150, 86, 14));

    QLinearGradient fill(box.topLeft(), box.bottomLeft());
    fill.setColorAt(0.0, QColor(255, 246, 170));
    fill.setColorAt(0.38, QColor(252, 212, 60));
    fill.setColorAt(0.62, QColor(238, 166, 22));
    fill.setColorAt(1.0, QColor(196, 108, 10));
    p.fillPath(path, fill);

    // Gloss across the upper part of the letters.
    p.setClipPath(path);
    QPainterPath gloss;
    gloss.addEllipse(QRectF(box.left() - box.width() * 0.1, box.top() - box.height() * 0.75,
                            box.width() * 1.2, box.height() * 1.18));
    QLinearGradient glossFill(box.topLeft(), QPointF(box.left(), box.top() + box.height() * 0.45));
    glossFill.setColorAt(0.0, QColor(255, 252, 226, 150));
    glossFill.setColorAt(1.0, QColor(255, 248, 200, 30));
    p.fillPath(gloss, glossFill);
    p.restore();
}

// A filled and outlined path: the unit of the vector drawings that the banners'
// marbles and the icon are made of.
struct Shape {
    QPainterPath path;
    QBrush fill;
    QPen pen{Qt::NoPen};
};

void drawShapes(QPainter& p, const std::vector<Shape>& shapes) {
    for (const Shape& shape : shapes) {
        p.setPen(shape.pen);
        p.setBrush(shape.fill);
        p.drawPath(shape.path);
    }
}

QPainterPath ellipse(QPointF centre, double rx, double ry) {
    QPainterPath path;
    path.addEllipse(centre, rx, ry);
    return path;
}

// A small glossy marble with its soft shadow.
std::vector<Shape> marbleShapes(QPointF centre, double radius, Rgb base) {
    const QColor c = QColor::fromRgb(toRgb(base));
    QRadialGradient g(centre.x() - radius * 0.38, centre.y() - radius * 0.42, radius * 1.5);
    g.setColorAt(0.0, QColor::fromRgb(toRgb(mix(base, {250, 250, 250}, 0.85))));
    g.setColorAt(0.18, QColor::fromRgb(toRgb(mix(base, {250, 250, 250}, 0.25))));
    g.setColorAt(0.55, c);
    g.setColorAt(1.0, QColor::fromRgb(toRgb(scale(base, 0.35))));
    return {
        {ellipse(QPointF(centre.x() + radius * 0.18, centre.y() + radius * 0.28), radius * 1.02,
                 radius * 0.98),
         QColor(10, 20, 60, 60)},
        {ellipse(centre, radius, radius), g,
         QPen(QColor::fromRgb(toRgb(scale(base, 0.45))), std::max(1.0, radius * 0.08))},
    };
}

// A marble drawn anti-aliased, for the banners.
void drawMarble(QPainter& p, QPointF centre, double radius, Rgb base) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    drawShapes(p, marbleShapes(centre, radius, base));
    p.restore();
}

// A 4 x 4 x 4 cube in oblique view: four stacked translucent layers, each with
// its grid, and a few marbles lying on them.
void drawCubeEmblem(QPainter& p, QPointF origin, double cell, int seed) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    const QPointF ex(cell, 0);                 // along a row
    const QPointF ey(cell * 0.6, -cell * 0.3); // into the depth
    const double layerGap = cell * 1.4;
    struct Ball {
        int layer, col, row, colour;
    };
    const std::array<Ball, 6> balls = {
        {{0, 0, 0, 0}, {0, 2, 1, 1}, {1, 1, 2, 0}, {2, 3, 0, 1}, {3, 0, 3, 0}, {3, 2, 2, 1}}};
    const std::array<int, 2> colours = {seed % 10, (seed + 1) % 10};

    for (int layer = 0; layer < 4; ++layer) {
        const QPointF o = origin + QPointF(0, -layer * layerGap);
        auto at = [&](double c, double r) { return o + ex * c + ey * r; };
        QPolygonF plate;
        plate << at(0, 0) << at(4, 0) << at(4, 4) << at(0, 4);
        p.setPen(Qt::NoPen);
        QLinearGradient plateFill(at(0, 4), at(4, 0));
        plateFill.setColorAt(0.0, QColor(226, 234, 246, 190));
        plateFill.setColorAt(1.0, QColor(170, 188, 218, 190));
        p.setBrush(plateFill);
        p.drawPolygon(plate);
        p.setPen(QPen(QColor(40, 56, 96, 220), 1.2));
        for (int i = 0; i <= 4; ++i) {
            p.drawLine(at(i, 0), at(i, 4));
            p.drawLine(at(0, i), at(4, i));
        }
        // Marbles of this layer, back rows first so nearer ones overlap.
        for (int row = 3; row >= 0; --row) {
            for (const Ball& b : balls) {
                if (b.layer == layer && b.row == row) {
                    drawMarble(p, at(b.col + 0.5, b.row + 0.5) + QPointF(0, -cell * 0.28),
                               cell * 0.36, kPieceColours[colours[b.colour]]);
                }
            }
        }
    }
    // Corner posts joining the layers.
    p.setPen(QPen(QColor(40, 56, 96, 200), 1.4));
    for (const QPointF corner : {QPointF(0, 0), ex * 4, ex * 4 + ey * 4, ey * 4}) {
        p.drawLine(origin + corner, origin + corner + QPointF(0, -3 * layerGap));
    }
    p.restore();
}

// The banners are only reproducible with the intended fonts; refuse to draw
// them with whatever fallback the system would pick.
bool fontsAvailable() {
    bool ok = true;
    for (const char* family : {"Liberation Serif", "Liberation Sans"}) {
        const QFont font = namedFont(QString::fromLatin1(family), 40, true, false);
        const QFontInfo info(font);
        if (info.family() != font.family()) {
            std::fprintf(stderr, "make_pictures: font \"%s\" not found (got \"%s\")\n", family,
                         qPrintable(info.family()));
            ok = false;
        }
    }
    return ok;
}

// Title banner, 892 x 251; only the left 791 px are ever visible.
QImage makeBanner(int density) {
    constexpr int kWidth = 892;
    constexpr int kHeight = 251;
    constexpr double kVisibleCentre = 396.0;
    QImage layer = newLayer(kWidth, kHeight, density);
    QPainter p(&layer);
    drawAtOne(p, density);

    const QFont titleFont = namedFont(QStringLiteral("Liberation Serif"), 150, true, true);
    const QFont subFont = namedFont(QStringLiteral("Liberation Sans"), 30, true, false);

    // Title across the top, a cube emblem in each lower corner, and the
    // subtitle with a row of the ten pieces between them.
    drawCubeEmblem(p, QPointF(24, 240), 17, 0);
    drawCubeEmblem(p, QPointF(kVisibleCentre * 2 - 24 - 17 * 6.4, 240), 17, 2);

    const QPainterPath title = textPath(titleFont, QStringLiteral("Glimmora"), kVisibleCentre, 132);
    drawGoldText(p, title, 5.0);

    QFont spaced = subFont;
    spaced.setLetterSpacing(QFont::AbsoluteSpacing, 4.0);
    const QPainterPath sub =
        textPath(spaced, QStringLiteral("3-D FOUR IN A ROW"), kVisibleCentre, 196);
    p.setRenderHint(QPainter::Antialiasing, true);
    QPainterPathStroker edge;
    edge.setWidth(5.0);
    edge.setJoinStyle(Qt::RoundJoin);
    p.fillPath(edge.createStroke(sub).translated(1.5, 2.0), QColor(10, 20, 60, 70));
    p.fillPath(edge.createStroke(sub) + sub, QColor(28, 38, 86));
    p.fillPath(sub, QColor(250, 244, 222));

    constexpr double kSpacing = 24.0;
    for (int i = 0; i < 10; ++i) {
        drawMarble(p, QPointF(kVisibleCentre + (i - 4.5) * kSpacing, 224), 8.5, kPieceColours[i]);
    }
    p.end();
    return flattenForWindow(layer);
}

// Game-screen decoration, 583 x 144; only the left 564 px are visible. The pieces are those
// of the same density.
QImage makeGameBanner(const std::vector<QImage>& pieces, int density) {
    constexpr int kWidth = 583;
    constexpr int kHeight = 144;
    constexpr int kVisible = 564;
    QImage layer = newLayer(kWidth, kHeight, density);
    QPainter p(&layer);
    drawAtOne(p, density);

    const QFont font = namedFont(QStringLiteral("Liberation Serif"), 50, true, true);
    drawGoldText(p, textPath(font, QStringLiteral("Four in a row wins!"), kVisible / 2.0, 58), 3.0);

    // Row of the ten pieces with soft shadows.
    constexpr int kGap = 13;
    constexpr int kRowWidth = 10 * kCell + 9 * kGap;
    const int left = (kVisible - kRowWidth) / 2;
    constexpr int kTop = 86;
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 10; ++i) {
        const double cx = left + i * (kCell + kGap) + kCell / 2.0;
        p.setBrush(QColor(10, 20, 60, 70));
        p.drawEllipse(QPointF(cx + 3, kTop + 20 + 5), 16.5, 15.5);
    }
    p.end();

    QImage out = flattenForWindow(layer);
    // Pieces copied pixel by pixel so their edges stay as crisp as on the board.
    for (int i = 0; i < 10; ++i) {
        const int x0 = (left + i * (kCell + kGap)) * density;
        for (int y = 0; y < pieces[i].height(); ++y) {
            for (int x = 0; x < pieces[i].width(); ++x) {
                const QRgb c = pieces[i].pixel(x, y);
                if (c != kWhite) {
                    out.setPixel(x0 + x, kTop * density + y, c);
                }
            }
        }
    }
    return out;
}

// ---------------------------------------------------------------------------
// Icon: the cube of the banners on a tile of the window's blue, its four layers
// joined by a winning pillar. One list of shapes on a 256-unit square gives both
// the SVG and every PNG size, so they always show the same drawing.

constexpr double kIconUnits = 256.0;
constexpr std::array<int, 6> kIconSizes = {16, 32, 48, 64, 128, 256};

QPen iconPen(const QColor& colour, double width) {
    QPen pen(colour, width);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

QPainterPath polygon(std::initializer_list<QPointF> corners) {
    QPainterPath path;
    path.addPolygon(QPolygonF(corners));
    path.closeSubpath();
    return path;
}

std::vector<Shape> iconShapes() {
    std::vector<Shape> shapes;
    QPainterPath tile;
    tile.addRoundedRect(QRectF(10, 10, 236, 236), 46, 46);
    QLinearGradient tileFill(0, 10, 0, 246);
    tileFill.setColorAt(0.0, kWindowBlue.lighter(135));
    tileFill.setColorAt(1.0, kWindowBlue.darker(140));
    shapes.push_back({tile, tileFill, iconPen(QColor(16, 44, 108), 5)});

    constexpr double kCell = 30;
    const QPointF ex(kCell, 0);                  // along a row
    const QPointF ey(kCell * 0.6, -kCell * 0.3); // into the depth
    constexpr double kLayerGap = 46;
    const QPointF origin(32, 215);
    constexpr int kPillarColumn = 1; // the winning line: this front cell on every layer
    struct Ball {
        int layer, column, row;
    };
    const std::array<Ball, 3> others = {{{0, 3, 2}, {1, 2, 3}, {2, 3, 1}}};

    for (int layer = 0; layer < 4; ++layer) {
        const QPointF o = origin + QPointF(0, -layer * kLayerGap);
        auto at = [&](double column, double row) { return o + ex * column + ey * row; };
        QLinearGradient plateFill(at(0, 4), at(4, 0));
        plateFill.setColorAt(0.0, QColor(226, 234, 246, 200));
        plateFill.setColorAt(1.0, QColor(170, 188, 218, 200));
        shapes.push_back({polygon({at(0, 0), at(4, 0), at(4, 4), at(0, 4)}), plateFill,
                          iconPen(QColor(24, 36, 72), 3)});
        shapes.push_back({polygon({at(kPillarColumn, 0), at(kPillarColumn + 1, 0),
                                   at(kPillarColumn + 1, 1), at(kPillarColumn, 1)}),
                          QColor(250, 196, 40)});
        QPainterPath grid;
        for (int i = 1; i < 4; ++i) {
            grid.moveTo(at(i, 0));
            grid.lineTo(at(i, 4));
            grid.moveTo(at(0, i));
            grid.lineTo(at(4, i));
        }
        shapes.push_back({grid, Qt::NoBrush, iconPen(QColor(40, 56, 96, 220), 1.6)});

        const QPointF lift(0, -kCell * 0.28);
        for (const Ball& ball : others)
            if (ball.layer == layer)
                for (Shape& s : marbleShapes(at(ball.column + 0.5, ball.row + 0.5) + lift,
                                             kCell * 0.42, kPieceColours[1]))
                    shapes.push_back(std::move(s));
        for (Shape& s :
             marbleShapes(at(kPillarColumn + 0.5, 0.5) + lift, kCell * 0.48, kPieceColours[0]))
            shapes.push_back(std::move(s));
    }
    return shapes;
}

QImage renderIcon(const std::vector<Shape>& shapes, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.scale(size / kIconUnits, size / kIconUnits);
    drawShapes(p, shapes);
    p.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

QString svgNumber(double value) {
    return QString::number(value, 'g', 6);
}

QString svgPoint(double x, double y) {
    return svgNumber(x) + ' ' + svgNumber(y);
}

QString svgPathData(const QPainterPath& path) {
    QString data;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            data += " M" + svgPoint(e.x, e.y);
            break;
        case QPainterPath::LineToElement:
            data += " L" + svgPoint(e.x, e.y);
            break;
        case QPainterPath::CurveToElement:
            data += " C" + svgPoint(e.x, e.y);
            break;
        case QPainterPath::CurveToDataElement:
            data += ' ' + svgPoint(e.x, e.y);
            break;
        }
    }
    return data.trimmed();
}

QString svgColour(const char* attribute, const QColor& colour) {
    return QStringLiteral(" %1=\"%2\" %1-opacity=\"%3\"")
        .arg(QString::fromLatin1(attribute), colour.name(QColor::HexRgb),
             svgNumber(colour.alphaF()));
}

QString svgStops(const QGradient& gradient) {
    QString stops;
    for (const QGradientStop& stop : gradient.stops())
        stops += QStringLiteral("<stop offset=\"%1\" stop-color=\"%2\" stop-opacity=\"%3\"/>")
                     .arg(svgNumber(stop.first), stop.second.name(QColor::HexRgb),
                          svgNumber(stop.second.alphaF()));
    return stops;
}

// The fill attributes of a brush; a gradient goes into defs under the given id.
QString svgFill(const QBrush& brush, const QString& id, QString& defs) {
    const QGradient* gradient = brush.gradient();
    if (gradient && gradient->type() == QGradient::LinearGradient) {
        const auto* linear = static_cast<const QLinearGradient*>(gradient);
        defs += QStringLiteral("<linearGradient id=\"%1\" gradientUnits=\"userSpaceOnUse\" "
                               "x1=\"%2\" y1=\"%3\" x2=\"%4\" y2=\"%5\">%6</linearGradient>\n")
                    .arg(id, svgNumber(linear->start().x()), svgNumber(linear->start().y()),
                         svgNumber(linear->finalStop().x()), svgNumber(linear->finalStop().y()),
                         svgStops(*linear));
        return " fill=\"url(#" + id + ")\"";
    }
    if (gradient && gradient->type() == QGradient::RadialGradient) {
        const auto* radial = static_cast<const QRadialGradient*>(gradient);
        defs += QStringLiteral("<radialGradient id=\"%1\" gradientUnits=\"userSpaceOnUse\" "
                               "cx=\"%2\" cy=\"%3\" r=\"%4\" fx=\"%5\" fy=\"%6\">%7"
                               "</radialGradient>\n")
                    .arg(id, svgNumber(radial->center().x()), svgNumber(radial->center().y()),
                         svgNumber(radial->radius()), svgNumber(radial->focalPoint().x()),
                         svgNumber(radial->focalPoint().y()), svgStops(*radial));
        return " fill=\"url(#" + id + ")\"";
    }
    if (brush.style() == Qt::NoBrush) return QStringLiteral(" fill=\"none\"");
    return svgColour("fill", brush.color());
}

QString svgStroke(const QPen& pen) {
    if (pen.style() == Qt::NoPen) return {};
    const char* join = pen.joinStyle() == Qt::RoundJoin   ? "round"
                       : pen.joinStyle() == Qt::BevelJoin ? "bevel"
                                                          : "miter";
    const char* cap = pen.capStyle() == Qt::RoundCap    ? "round"
                      : pen.capStyle() == Qt::SquareCap ? "square"
                                                        : "butt";
    return svgColour("stroke", pen.color()) +
           QStringLiteral(" stroke-width=\"%1\" stroke-linejoin=\"%2\" stroke-linecap=\"%3\"")
               .arg(svgNumber(pen.widthF()), QString::fromLatin1(join), QString::fromLatin1(cap));
}

QByteArray iconSvg(const std::vector<Shape>& shapes) {
    QString defs;
    QString body;
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        const Shape& shape = shapes[i];
        const QString fillRule = shape.path.fillRule() == Qt::OddEvenFill
                                     ? QStringLiteral(" fill-rule=\"evenodd\"")
                                     : QStringLiteral(" fill-rule=\"nonzero\"");
        body += "<path d=\"" + svgPathData(shape.path) + '"' +
                svgFill(shape.fill, "g" + QString::number(i), defs) + fillRule +
                svgStroke(shape.pen) + "/>\n";
    }
    const QString units = svgNumber(kIconUnits);
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" "
                          "viewBox=\"0 0 %1 %1\">\n<defs>\n%2</defs>\n%3</svg>\n")
        .arg(units, defs, body)
        .toUtf8();
}

// The icon as glimmora.svg and glimmora-SIZE.png for each of the usual sizes.
bool makeIcon(const QDir& dir) {
    const std::vector<Shape> shapes = iconShapes();
    bool ok = true;
    for (int size : kIconSizes) {
        const QString path = dir.filePath(QStringLiteral("glimmora-%1.png").arg(size));
        if (!renderIcon(shapes, size).save(path, "PNG")) {
            std::fprintf(stderr, "make_pictures: cannot write %s\n", qPrintable(path));
            ok = false;
        }
    }
    QFile svg(dir.filePath(QStringLiteral("glimmora.svg")));
    if (!svg.open(QIODevice::WriteOnly | QIODevice::Truncate) || svg.write(iconSvg(shapes)) < 0) {
        std::fprintf(stderr, "make_pictures: cannot write %s\n", qPrintable(svg.fileName()));
        ok = false;
    }
    return ok;
}

// Saves a picture under its name at 1, "o0.bmp", or as the denser file of its density,
// "o0@2x.bmp".
bool save(const QImage& img, const QDir& dir, const char* name, int density) {
    QString file = QString::fromLatin1(name);
    if (density != 1) {
        file.insert(file.lastIndexOf('.'), QStringLiteral("@%1x").arg(density));
    }
    const QString path = dir.filePath(file);
    if (!img.convertToFormat(QImage::Format_RGB32).save(path, "BMP")) {
        std::fprintf(stderr, "make_pictures: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// The sixteen pictures the game reads, at each density.
bool makePictures(const QDir& dir) {
    if (!fontsAvailable()) {
        return false;
    }
    bool ok = true;
    for (int density : kDensities) {
        std::vector<QImage> pieces;
        for (int i = 0; i < 10; ++i) {
            pieces.push_back(makePiece(kPieceColours[i], density));
            const QByteArray name = "o" + QByteArray::number(i) + ".bmp";
            ok = save(pieces.back(), dir, name.constData(), density) && ok;
        }
        const QImage empty = makeEmptyCell(density);
        ok = save(empty, dir, "semmi.bmp", density) && ok;
        ok = save(makeWinCell(density), dir, "szin.bmp", density) && ok;
        ok = save(makeHintCell(density), dir, "B.bmp", density) && ok;
        ok = save(makeBackground(empty, density), dir, "hatter.bmp", density) && ok;

        ok = save(makeBanner(density), dir, "glimmora.bmp", density) && ok;
        ok = save(makeGameBanner(pieces, density), dir, "kesz.bmp", density) && ok;
    }
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    const bool icon = argc == 3 && std::strcmp(argv[1], "--icon") == 0;
    if (argc != 2 && !icon) {
        std::fprintf(stderr, "usage: make_pictures OUTDIR\n"
                             "       make_pictures --icon OUTDIR\n");
        return 2;
    }
    // Runs without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    const char* folder = argv[argc - 1];
    QDir dir(QString::fromLocal8Bit(folder));
    if (!dir.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "make_pictures: cannot create %s\n", folder);
        return 1;
    }
    const bool ok = icon ? makeIcon(dir) : makePictures(dir);
    return ok ? 0 : 1;
}
