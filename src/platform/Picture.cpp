/*
 * Loads picture files and holds an editable RGB32 image behind a device context. LoadPictureFile
 * stands apart: it returns a plain opaque image or gives a reason. A Picture makes its surface in
 * the constructor, gives it up in the destructor and reaches the pixels through Image(). Resize,
 * SetImage and Fill change the image and then call Changed, which reports the drawn area through
 * dc_.
 */
#include "platform/Picture.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <algorithm>

#include "platform/Files.h"

namespace dmbj {

std::optional<QImage> LoadPictureFile(const QString& path, QString* error) {
    auto fail = [&](const QString& why) -> std::optional<QImage> {
        if (error) *error = why;
        return std::nullopt;
    };
    if (path.isEmpty()) return fail(QStringLiteral("No picture file named"));
    const QString resolved = ResolvePath(path);
    QFileInfo info(resolved);
    if (!info.exists() || !info.isFile()) return fail(QStringLiteral("Picture file not found: %1").arg(path));
    if (info.size() == 0) return fail(QStringLiteral("Picture file is empty: %1").arg(path));
    QImageReader reader(resolved);
    reader.setDecideFormatFromContent(true);  // ".dib" and misnamed files are read by what they hold
    const QSize size = reader.size();
    // Checked from the header, before read() decodes the whole picture into memory. A side of
    // exactly 16384 still passes.
    if (size.isValid() && (size.width() > 16384 || size.height() > 16384))
        return fail(QStringLiteral("Picture too large: %1").arg(path));
    QImage image = reader.read();
    if (image.isNull())
        return fail(QStringLiteral("Cannot read picture %1: %2").arg(path, reader.errorString()));
    // A header may give no usable size before the read (a top-down bitmap has a negative height).
    if (image.width() > 16384 || image.height() > 16384) return fail(QStringLiteral("Picture too large: %1").arg(path));
    if (image.hasAlphaChannel()) {
        // A transparent part shows as black, as on a plain bitmap.
        QImage opaque(image.size(), QImage::Format_RGB32);
        opaque.fill(Qt::black);
        QPainter p(&opaque);
        p.drawImage(0, 0, image);
        p.end();
        image = opaque;
    }
    if (error) error->clear();
    return image.convertToFormat(QImage::Format_RGB32);
}

Picture::Picture() { dc_ = CreateFixedSurface(0, 0, &bitmap_); }

Picture::Picture(int width, int height, ColorRef fill) {
    dc_ = CreateFixedSurface(width, height, &bitmap_);
    Fill(fill);
}

Picture::~Picture() { DestroyFixedSurface(dc_); }

QImage& Picture::Image() { return *BitmapImage(bitmap_); }
const QImage& Picture::Image() const { return *BitmapImage(bitmap_); }
int Picture::Width() const { return Image().width(); }
int Picture::Height() const { return Image().height(); }

ColorRef Picture::Pixel(int x, int y) const {
    const QImage& img = Image();
    // An empty picture has no valid place, so it gives -1 everywhere.
    if (!img.valid(x, y)) return -1;
    return FromQRgb(img.pixel(x, y));
}

void Picture::Resize(int width, int height, ColorRef fill) {
    width = std::clamp(width, 0, 16384);
    height = std::clamp(height, 0, 16384);
    QImage& img = Image();
    // An unchanged size leaves the pixels alone and reports nothing; `fill` is then unused.
    if (img.width() == width && img.height() == height) return;
    QImage next;
    if (width > 0 && height > 0) {
        next = QImage(width, height, QImage::Format_RGB32);
        next.fill(ToQRgb(fill));
        // Keeps the top left part: going from 100 x 50 to 80 x 60 keeps 80 columns of 50 rows and
        // leaves rows 50 to 59 in the fill colour.
        if (!img.isNull()) BlitImage(next, 0, 0, img.width(), img.height(), &img, 0, 0, SRCCOPY);
    }
    // img refers to the bitmap's own image, so the pixels are replaced while bitmap_ and dc_ stay
    // the same. A zero side leaves the picture empty.
    img = next;
    Changed(QRect(0, 0, width, height));
}

void Picture::SetImage(const QImage& image) {
    Image() = image.isNull() ? QImage() : image.convertToFormat(QImage::Format_RGB32);
    Changed(Image().rect());
}

void Picture::Fill(ColorRef color) {
    QImage& img = Image();
    if (img.isNull()) return;
    img.fill(ToQRgb(color));
    Changed(img.rect());
}

// Has to run after the change, since the area is cut to the image's present size.
void Picture::Changed(const QRect& rect) { NotifyDcDrawn(dc_, rect & Image().rect()); }

}  // namespace dmbj
