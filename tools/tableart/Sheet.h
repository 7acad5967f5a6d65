#pragma once
// The contact sheet: every generated table, shoe and tray picture laid out on one PNG for a person to look at, the
// masked ones combined with the felt the way the table draws them (AND with the mask, XOR with the picture). It
// reads the pictures from the output folder, so it shows exactly what was written. Not part of the build.
#include <QImageReader>
#include <vector>

#include "Art.h"

namespace tableart {

inline QImage LoadOrMissing(const QString& folder, const QString& name) {
    QImageReader reader(QDir(folder).filePath(name));
    reader.setDecideFormatFromContent(true);
    QImage img = reader.read();
    if (img.isNull()) {
        img = QImage(60, 20, QImage::Format_RGB32);
        img.fill(Qt::magenta);
    }
    return img.convertToFormat(QImage::Format_RGB32);
}

// dst = (dst AND mask) XOR image over w x h pixels at `at` (the raster operations the table uses).
inline void AndXor(QImage& dst, QPoint at, const QImage& mask, const QImage& image, int w, int h, bool mirrorX = false,
                   bool mirrorY = false) {
    for (int y = 0; y < h; ++y) {
        const int dy = at.y() + y;
        if (dy < 0 || dy >= dst.height()) continue;
        const int sy = mirrorY ? h - 1 - y : y;
        for (int x = 0; x < w; ++x) {
            const int dx = at.x() + x;
            if (dx < 0 || dx >= dst.width()) continue;
            const int sx = mirrorX ? w - 1 - x : x;
            QRgb d = dst.pixel(dx, dy);
            if (sx < mask.width() && sy < mask.height()) d &= mask.pixel(sx, sy);
            if (sx < image.width() && sy < image.height()) d ^= image.pixel(sx, sy) & 0xFFFFFF;
            dst.setPixel(dx, dy, d | 0xFF000000u);
        }
    }
}

// Lays the masked picture onto the table: the picture ANDed with its own mask, the table with the background mask,
// then the two XORed (the order the shoe and tray drawing uses).
inline void LayMasked(QImage& table, QPoint at, const QImage& picture, const QImage& pictureMask,
                      const QImage& tableMask, int w, int h) {
    QImage masked(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) masked.setPixel(x, y, picture.pixel(x, y) & pictureMask.pixel(x, y));
    AndXor(table, at, tableMask, masked, w, h);
}

class Sheet {
public:
    explicit Sheet(int width) : width_(width) {}

    void Heading(const QString& text) {
        NewRow();
        items_.push_back({QImage(), text, QPoint(8, y_ + 4), true});
        y_ += 30;
    }

    void Add(const QImage& img, const QString& label, double scale = 1.0) {
        QImage shown = scale == 1.0 ? img
                                    : img.scaled(std::max(1, int(img.width() * scale)),
                                                 std::max(1, int(img.height() * scale)), Qt::IgnoreAspectRatio,
                                                 Qt::SmoothTransformation);
        const int w = std::max(shown.width(), 90);
        if (x_ + w > width_ - 8) NewRow();
        items_.push_back({shown, label, QPoint(x_, y_), false});
        x_ += w + 12;
        rowH_ = std::max(rowH_, shown.height() + 22);
    }

    void NewRow() {
        if (x_ > 8) y_ += rowH_ + 8;
        x_ = 8;
        rowH_ = 0;
    }

    QImage Render() {
        NewRow();
        QImage out(width_, y_ + 8, QImage::Format_RGB32);
        out.fill(QColor(96, 96, 100));
        QPainter p(&out);
        for (const Item& it : items_) {
            if (it.heading) {
                p.setFont(Font(18, true));
                p.setPen(Qt::white);
                p.drawText(it.at + QPoint(0, 18), it.label);
                continue;
            }
            p.drawImage(it.at, it.img);
            p.setFont(Font(11, false));
            p.setPen(QColor(255, 255, 200));
            p.drawText(it.at + QPoint(0, it.img.height() + 14), it.label);
        }
        return out;
    }

private:
    struct Item {
        QImage img;
        QString label;
        QPoint at;
        bool heading;
    };
    int width_;
    int x_ = 8, y_ = 8, rowH_ = 0;
    std::vector<Item> items_;
};

}  // namespace tableart
