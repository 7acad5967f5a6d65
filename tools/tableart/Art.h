#pragma once
// Painting helpers shared by the generators of the table, shoe and tray pictures: file output, fonts, felt,
// lettering along arcs and the padded rail. Everything is deterministic, so a build always writes the same bytes.
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <QtMath>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <array>
#include <vector>

namespace tableart {

// The felt the classic tables are cleared to (the new player's felt colour): every picture copied opaque onto
// that felt has exactly this colour around its printing.
inline const QColor kClassicFelt(0, 128, 0);
inline const QColor kGold(236, 200, 96);
inline const QColor kGoldDark(150, 110, 30);
inline const QColor kPrintWhite(244, 244, 232);

[[noreturn]] inline void Fail(const char* tool, const QString& what) {
    std::fprintf(stderr, "%s: %s\n", tool, qPrintable(what));
    std::exit(1);
}

inline void Save(const char* tool, const QByteArray& bytes, const QString& folder, const QString& name) {
    QFile file(QDir(folder).filePath(name));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        Fail(tool, QStringLiteral("cannot write %1").arg(file.fileName()));
}

// A Windows bitmap of a two-colour (1 bit) or 256-colour (8 bits) image, rows bottom-up and padded with zeros.
inline QByteArray IndexedBmp(const QImage& image) {
    const int bits = image.format() == QImage::Format_Mono ? 1 : 8;
    const int colors = 1 << bits;
    const int rowBytes = (image.width() * bits + 31) / 32 * 4;
    const int dataOffset = 14 + 40 + 4 * colors;
    const int fileSize = dataOffset + rowBytes * image.height();
    QByteArray out(fileSize, '\0');
    auto put16 = [&](int at, int v) {
        out[at] = char(v & 0xFF);
        out[at + 1] = char((v >> 8) & 0xFF);
    };
    auto put32 = [&](int at, qint64 v) {
        for (int i = 0; i < 4; ++i) out[at + i] = char((v >> (8 * i)) & 0xFF);
    };
    out[0] = 'B';
    out[1] = 'M';
    put32(2, fileSize);
    put32(10, dataOffset);
    put32(14, 40);
    put32(18, image.width());
    put32(22, image.height());
    put16(26, 1);
    put16(28, bits);
    put32(34, qint64(rowBytes) * image.height());
    put32(38, 3780);
    put32(42, 3780);
    put32(46, colors);
    const QVector<QRgb> table = image.colorTable();
    for (int i = 0; i < colors && i < table.size(); ++i) {
        out[54 + 4 * i] = char(qBlue(table[i]));
        out[54 + 4 * i + 1] = char(qGreen(table[i]));
        out[54 + 4 * i + 2] = char(qRed(table[i]));
    }
    const int used = (image.width() * bits + 7) / 8;
    for (int y = 0; y < image.height(); ++y) {
        const uchar* src = image.constScanLine(y);
        char* dst = out.data() + dataOffset + qint64(rowBytes) * (image.height() - 1 - y);
        std::memcpy(dst, src, std::size_t(used));
        if (bits == 1 && image.width() % 8) dst[used - 1] = char(dst[used - 1] & (0xFF << (8 - image.width() % 8)));
    }
    return out;
}

// Saves a picture as a Windows bitmap (24 bits, 8 bits for an indexed image, 1 bit for a two-colour mask) or, by
// the extension, as JPEG.
inline void Save(const char* tool, const QImage& image, const QString& folder, const QString& name) {
    const QString path = QDir(folder).filePath(name);
    if (name.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive)) {
        if (!image.save(path, "JPG", 92)) Fail(tool, QStringLiteral("cannot write %1").arg(path));
        return;
    }
    if (image.format() == QImage::Format_Mono || image.format() == QImage::Format_Indexed8) {
        Save(tool, IndexedBmp(image), folder, name);
        return;
    }
    if (!image.convertToFormat(QImage::Format_RGB32).save(path, "BMP"))
        Fail(tool, QStringLiteral("cannot write %1").arg(path));
}

// The picture in 256 colours (median cut over a 15-bit histogram), for pictures of few colours that are written
// many times over. Pure black stays pure black and nothing else becomes black, so masks keep matching.
inline QImage Indexed(const QImage& source) {
    const QImage rgb = source.convertToFormat(QImage::Format_RGB32);
    auto bin = [](QRgb c) { return ((qRed(c) >> 3) << 10) | ((qGreen(c) >> 3) << 5) | (qBlue(c) >> 3); };
    std::vector<std::uint32_t> count(32768, 0);
    std::vector<std::array<std::uint64_t, 3>> sum(32768, {0, 0, 0});
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            if ((row[x] & 0xFFFFFF) == 0) continue;
            const int b = bin(row[x]);
            ++count[std::size_t(b)];
            sum[std::size_t(b)][0] += qRed(row[x]);
            sum[std::size_t(b)][1] += qGreen(row[x]);
            sum[std::size_t(b)][2] += qBlue(row[x]);
        }
    }
    std::vector<int> used;
    for (int b = 0; b < 32768; ++b)
        if (count[std::size_t(b)]) used.push_back(b);
    auto channel = [](int b, int ch) { return ch == 0 ? (b >> 10) & 31 : ch == 1 ? (b >> 5) & 31 : b & 31; };
    // Boxes are ranges of `used`; split the box with the widest channel range (weighted by pixels) at its median.
    struct Box {
        std::size_t begin, end;
        double score;  // how much splitting it helps: its widest channel range, weighted by its pixels
        int channel;
    };
    auto makeBox = [&](std::size_t begin, std::size_t end) {
        Box box{begin, end, 0.0, 0};
        if (end - begin < 2) return box;
        std::uint64_t pixels = 0;
        std::array<int, 3> lo{31, 31, 31}, hi{0, 0, 0};
        for (std::size_t k = begin; k < end; ++k) {
            pixels += count[std::size_t(used[k])];
            for (int ch = 0; ch < 3; ++ch) {
                lo[std::size_t(ch)] = std::min(lo[std::size_t(ch)], channel(used[k], ch));
                hi[std::size_t(ch)] = std::max(hi[std::size_t(ch)], channel(used[k], ch));
            }
        }
        for (int ch = 0; ch < 3; ++ch) {
            const double score = double(hi[std::size_t(ch)] - lo[std::size_t(ch)]) * std::sqrt(double(pixels));
            if (score > box.score) box.score = score, box.channel = ch;
        }
        return box;
    };
    std::vector<Box> boxes;
    if (!used.empty()) boxes.push_back(makeBox(0, used.size()));
    while (boxes.size() < 255) {
        std::size_t best = boxes.size();
        for (std::size_t i = 0; i < boxes.size(); ++i)
            if (boxes[i].score > 0 && (best == boxes.size() || boxes[i].score > boxes[best].score)) best = i;
        if (best == boxes.size()) break;
        const Box box = boxes[best];
        const int ch = box.channel;
        std::sort(used.begin() + std::ptrdiff_t(box.begin), used.begin() + std::ptrdiff_t(box.end), [&](int a, int b) {
            return channel(a, ch) < channel(b, ch) || (channel(a, ch) == channel(b, ch) && a < b);
        });
        std::uint64_t total = 0, half = 0;
        for (std::size_t k = box.begin; k < box.end; ++k) total += count[std::size_t(used[k])];
        std::size_t cut = box.begin + 1;
        for (std::size_t k = box.begin; k + 1 < box.end; ++k) {
            half += count[std::size_t(used[k])];
            cut = k + 1;
            if (half * 2 >= total) break;
        }
        boxes[best] = makeBox(box.begin, cut);
        boxes.push_back(makeBox(cut, box.end));
    }
    QVector<QRgb> palette{qRgb(0, 0, 0)};
    std::vector<std::uint8_t> index(32768, 0);
    for (const Box& box : boxes) {
        std::array<std::uint64_t, 3> s{0, 0, 0};
        std::uint64_t n = 0;
        for (std::size_t k = box.begin; k < box.end; ++k) {
            for (int ch = 0; ch < 3; ++ch) s[std::size_t(ch)] += sum[std::size_t(used[k])][std::size_t(ch)];
            n += count[std::size_t(used[k])];
        }
        QRgb c = qRgb(int(s[0] / n), int(s[1] / n), int(s[2] / n));
        if ((c & 0xFFFFFF) == 0) c = qRgb(4, 4, 4);
        for (std::size_t k = box.begin; k < box.end; ++k) index[std::size_t(used[k])] = std::uint8_t(palette.size());
        palette << c;
    }
    QImage out(rgb.size(), QImage::Format_Indexed8);
    out.setColorTable(palette);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        uchar* dst = out.scanLine(y);
        for (int x = 0; x < rgb.width(); ++x) dst[x] = (row[x] & 0xFFFFFF) == 0 ? 0 : index[std::size_t(bin(row[x]))];
    }
    return out;
}

// The DejaVu faces, loaded from the system's font folder so that no font configuration is needed.
inline QString FontFamily(bool serif) {
    static QString sans, serifName;
    static bool loaded = false;
    if (!loaded) {
        loaded = true;
        const char* const files[] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSerif.ttf", "DejaVuSerif-Bold.ttf",
                                     "DejaVuSansCondensed-Bold.ttf"};
        for (const char* f : files) {
            const int id = QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/fonts/truetype/dejavu/") +
                                                             QLatin1String(f));
            if (id < 0) continue;
            for (const QString& family : QFontDatabase::applicationFontFamilies(id)) {
                if (family == QLatin1String("DejaVu Sans")) sans = family;
                if (family == QLatin1String("DejaVu Serif")) serifName = family;
            }
        }
        if (sans.isEmpty()) sans = QStringLiteral("DejaVu Sans");
        if (serifName.isEmpty()) serifName = QStringLiteral("DejaVu Serif");
    }
    return serif ? serifName : sans;
}

inline QFont Font(double pixels, bool bold, bool serif = false) {
    QFont f(FontFamily(serif));
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

// A small deterministic random source for textures.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : s_(seed ? seed : 1u) {}
    std::uint32_t Next() {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 17;
        s_ ^= s_ << 5;
        return s_;
    }
    double Unit() { return (Next() & 0xFFFFFF) / double(0x1000000); }  // 0 <= r < 1

private:
    std::uint32_t s_;
};

inline int Clamp8(double v) { return v < 0 ? 0 : v > 255 ? 255 : static_cast<int>(std::lround(v)); }

// Lifelike felt: a deep green cloth lit from above the middle of the table, with a fine weave.
inline QImage LifelikeFelt(int width, int height, std::uint32_t seed) {
    QImage img(width, height, QImage::Format_RGB32);
    Noise noise(seed);
    const double cx = width * 0.5, cy = height * 0.42;
    const double reach = std::hypot(width * 0.62, height * 0.75);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const double d = std::hypot(x - cx, (y - cy) * 1.15) / reach;
            const double light = 1.08 - 0.55 * d * d;
            const double weave = ((x + y) % 3 == 0 ? 3.0 : 0.0) + (noise.Unit() - 0.5) * 9.0;
            row[x] = qRgb(Clamp8((14 + weave * 0.4) * light), Clamp8((96 + weave) * light), Clamp8((46 + weave * 0.6) * light));
        }
    }
    return img;
}

// Writes `text` along a circle of the given centre and radius, centred on the angle `middleDeg` (degrees, 0 to the
// right, 90 downward as on the screen). With `topOutward` the letters' tops point away from the centre.
inline void TextOnArc(QPainter& p, const QString& text, QPointF centre, double radius, double middleDeg,
                      const QFont& font, const QColor& color, bool topOutward, double letterSpacing = 0.0) {
    p.save();
    p.setFont(font);
    p.setPen(color);
    const QFontMetricsF fm(font);
    double total = 0;
    for (const QChar c : text) total += fm.horizontalAdvance(c) + letterSpacing;
    total -= letterSpacing;
    // With the tops outward the letters run clockwise on the screen (growing angle), with the tops inward
    // counter-clockwise, so that the text always reads left to right for a reader whose up is the letters' up.
    const double dir = topOutward ? 1.0 : -1.0;
    double angle = middleDeg - dir * qRadiansToDegrees(total / 2 / radius);
    for (const QChar c : text) {
        const double adv = fm.horizontalAdvance(c);
        const double mid = angle + dir * qRadiansToDegrees((adv / 2) / radius);
        const double rad = qDegreesToRadians(mid);
        const QPointF at(centre.x() + radius * std::cos(rad), centre.y() + radius * std::sin(rad));
        p.save();
        p.translate(at);
        // The letter's up direction points along the radius (outward or inward).
        p.rotate(topOutward ? mid + 90 : mid - 90);
        p.drawText(QPointF(-adv / 2, fm.ascent() * 0.36), QString(c));
        p.restore();
        angle += dir * qRadiansToDegrees((adv + letterSpacing) / radius);
    }
    p.restore();
}

// A padded armrest of dark leather between two concentric circles (centre, inner and outer radius), with a
// highlight along its crown and a seam; `marble` paints it as polished stone instead. Drawn clipped to `clip`.
inline void PaddedRail(QPainter& p, QPointF centre, double inner, double outer, bool marble, std::uint32_t seed,
                       const QRectF& clip) {
    p.save();
    p.setClipRect(clip);
    QPainterPath ring;
    ring.addEllipse(centre, outer, outer);
    QPainterPath hole;
    hole.addEllipse(centre, inner, inner);
    ring = ring.subtracted(hole);
    QRadialGradient g(centre, outer);
    const double a = inner / outer;
    if (marble) {
        g.setColorAt(a, QColor(170, 168, 160));
        g.setColorAt(a + (1 - a) * 0.45, QColor(246, 244, 238));
        g.setColorAt(1.0, QColor(150, 148, 142));
    } else {
        g.setColorAt(a, QColor(24, 16, 12));
        g.setColorAt(a + (1 - a) * 0.2, QColor(70, 44, 30));
        g.setColorAt(a + (1 - a) * 0.45, QColor(126, 84, 56));
        g.setColorAt(a + (1 - a) * 0.7, QColor(62, 38, 26));
        g.setColorAt(1.0, QColor(20, 12, 8));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(ring);
    if (marble) {
        // Veins: thin grey arcs wandering across the stone.
        Noise n(seed);
        p.setClipPath(ring, Qt::IntersectClip);
        for (int i = 0; i < 40; ++i) {
            const double r = inner + (outer - inner) * n.Unit();
            const double start = n.Unit() * 360.0;
            const double span = 4 + n.Unit() * 14;
            QPen vein(QColor(120, 120, 128, 150), 0.6 + n.Unit() * 1.2);
            p.setPen(vein);
            p.setBrush(Qt::NoBrush);
            p.drawArc(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), int(start * 16), int(span * 16));
        }
    } else {
        // Stitched seam along the crown.
        const double r = inner + (outer - inner) * 0.45;
        QPen seam(QColor(160, 120, 84), std::max(0.6, (outer - inner) * 0.04), Qt::DashLine);
        p.setPen(seam);
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(centre, r, r);
    }
    p.restore();
}

// Replaces every pixel of `image` outside `mask` (white = inside) with black and lifts every pixel inside it that
// happens to be pure black, so that "drawn" and "not black" are the same thing.
inline void ApplyMask(QImage& image, const QImage& mask) {
    const QImage inside = mask.convertToFormat(QImage::Format_Grayscale8);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        const uchar* m = inside.constScanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            if (m[x] < 128) {
                row[x] = qRgb(0, 0, 0);
            } else if ((row[x] & 0xFFFFFF) == 0) {
                row[x] = qRgb(4, 4, 4);
            }
        }
    }
}

// A two-colour mask (index 0 black, 1 white) of the pixels whose centre lies inside `shape`.
inline QImage ShapeMask(int width, int height, const QPainterPath& shape) {
    QImage cover(width, height, QImage::Format_Grayscale8);
    cover.fill(0);
    {
        QPainter p(&cover);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawPath(shape);
    }
    QImage mask(width, height, QImage::Format_Mono);
    mask.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    mask.fill(0);  // also the padding at the rows' ends, which goes into the file
    for (int y = 0; y < height; ++y) {
        const uchar* c = cover.constScanLine(y);
        for (int x = 0; x < width; ++x) mask.setPixel(x, y, c[x] >= 128 ? 1 : 0);
    }
    return mask;
}

inline QImage Inverted(const QImage& mask) {
    QImage out(mask.size(), QImage::Format_Mono);
    out.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    out.fill(0);  // also the padding at the rows' ends, which goes into the file
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x) out.setPixel(x, y, mask.pixelIndex(x, y) ? 0 : 1);
    return out;
}

}  // namespace tableart
