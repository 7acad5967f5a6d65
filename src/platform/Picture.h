#pragma once
// An off-screen picture: an RGB32 image with a device context of its own, so that the drawing calls of Gdi.h can
// copy into and out of it by handle (`picture.hDC()`).
#include <QImage>
#include <QRect>
#include <QString>
#include <optional>

#include "platform/Gdi.h"

namespace dmbj {

// Loads a BMP, DIB or JPEG picture file (the name resolved case-insensitively in its folder) as an RGB32 image.
// A missing, empty or unreadable file gives nothing, with the reason in `error`.
std::optional<QImage> LoadPictureFile(const QString& path, QString* error = nullptr);

class Picture {
public:
    // An empty picture (0 x 0) or one of the given size filled with a colour.
    Picture();
    Picture(int width, int height, ColorRef fill = RGB(0, 0, 0));
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    virtual ~Picture();

    // The picture's own device context: valid for the picture's whole life, never deleted by DeleteDC.
    GdiHandle hDC() const { return dc_; }
    GdiHandle Bitmap() const { return bitmap_; }

    QImage& Image();
    const QImage& Image() const;
    int Width() const;
    int Height() const;
    ColorRef Pixel(int x, int y) const;  // -1 outside the picture

    // Changes the size; what lay inside the new size stays, new pixels take `fill`.
    void Resize(int width, int height, ColorRef fill);
    // Takes the image (converted to RGB32) and its size.
    void SetImage(const QImage& image);
    void Fill(ColorRef color);

    // Reports a changed rectangle to whoever watches the picture (a screen repaints it).
    void Changed(const QRect& rect);

private:
    GdiHandle dc_ = 0;
    GdiHandle bitmap_ = 0;
};

}  // namespace dmbj
