/*
 * Draws lines, boxes, ellipses, arcs, text and picture copies into the image inherited from
 * Picture. Coordinates arrive in scale units and are turned into pixels on the way in; the current
 * position stays in scale units. Shapes are painted with a QPainter from the stored settings,
 * while text goes through the device context, which SyncDc keeps in step with those settings. The
 * shape, copy and clearing methods finish by passing the touched rectangle to Changed.
 */
#include "platform/PictureSurface.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/Currency.h"

namespace dmbj {

namespace {

Qt::BrushStyle BrushFor(FillStyle s) {
    switch (s) {
    case FillStyle::Solid: return Qt::SolidPattern;
    case FillStyle::Transparent: return Qt::NoBrush;
    case FillStyle::HorizontalLine: return Qt::HorPattern;
    case FillStyle::VerticalLine: return Qt::VerPattern;
    case FillStyle::UpwardDiagonal: return Qt::BDiagPattern;
    case FillStyle::DownwardDiagonal: return Qt::FDiagPattern;
    case FillStyle::Cross: return Qt::CrossPattern;
    case FillStyle::DiagonalCross: return Qt::DiagCrossPattern;
    }
    return Qt::NoBrush;
}

QPen PenFor(ColorRef color, int width) {
    QPen pen(ToQColor(color));
    pen.setWidth(width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

// Wide pens are laid out around pixel centres so that a figure spreads evenly to both sides of its coordinates
// (one-pixel pens already land on the pixels of their coordinates).
void CentreWidePen(QPainter& p, int width) {
    if (width > 1) p.translate(0.5, 0.5);
}

// Limits the rounded coordinate to a million pixels either way, so that the conversion to int
// cannot overflow.
int ClampPixel(double v) { return static_cast<int>(std::clamp<double>(RoundHalfEven(v), -1000000, 1000000)); }

}  // namespace

PictureSurface::PictureSurface() { SyncDc(); }

PictureSurface::PictureSurface(int widthPixels, int heightPixels, ColorRef backColor)
    : Picture(widthPixels, heightPixels, backColor), backColor_(backColor) {
    SyncDc();
}

// In twips, 300 units are 20 pixels; in pixel mode the value passes through unchanged.
double PictureSurface::ToPixels(double v) const {
    return scaleMode_ == ScaleMode::Twips ? v / TwipsPerPixelUnit : v;
}

double PictureSurface::FromPixels(double pixels) const {
    return scaleMode_ == ScaleMode::Twips ? pixels * TwipsPerPixelUnit : pixels;
}

double PictureSurface::ScaleWidth() const { return FromPixels(Width()); }
double PictureSurface::ScaleHeight() const { return FromPixels(Height()); }

int PictureSurface::Px(double v) const { return ClampPixel(ToPixels(v)); }

void PictureSurface::SetPixelSize(int width, int height) { Resize(width, height, backColor_); }

void PictureSurface::SetForeColor(ColorRef c) {
    foreColor_ = c;
    SyncDc();
}

// Clearing goes through Cls, so the loaded picture is shown again and the current position returns
// to (0, 0).
void PictureSurface::SetBackColor(ColorRef c) {
    backColor_ = c;
    SyncDc();
    Cls();
}

void PictureSurface::SetFillColor(ColorRef c) {
    fillColor_ = c;
    SyncDc();
}

void PictureSurface::SetFontTransparent(bool t) {
    fontTransparent_ = t;
    SyncDc();
}

void PictureSurface::SetFontName(const QString& name) {
    fontName_ = name;
    SyncDc();
}

void PictureSurface::SetFontSize(double points) {
    // A size of zero or less is ignored and the previous one kept.
    fontSize_ = points > 0 ? points : fontSize_;
    SyncDc();
}

void PictureSurface::SetFontBold(bool bold) {
    fontBold_ = bold;
    SyncDc();
}

QFont PictureSurface::Font() const {
    QFont f(fontName_);
    f.setStyleHint(QFont::SansSerif);
    // Points at 96 dots per inch: 8.25 points are 11 pixels.
    f.setPixelSize(static_cast<int>(std::max<std::int64_t>(1, RoundHalfEven(fontSize_ * 96.0 / 72.0))));
    f.setBold(fontBold_);
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

// Copies the settings that the device context holds for itself. A setter that changes one of these
// fields must call this, or text would still be drawn with the old value. Fill style and line
// width are not among them: Line and Circle read those fields directly.
void PictureSurface::SyncDc() {
    const GdiHandle dc = hDC();
    SetTextColor(dc, foreColor_);
    SetBkColor(dc, backColor_);
    SetBkMode(dc, fontTransparent_ ? TRANSPARENT : OPAQUE);
    SetBrushColor(dc, fillColor_);
    SetDcFont(dc, Font());
}

// Draws the loaded picture unscaled at the top left. It does not report the change; the callers do
// that for the whole image.
void PictureSurface::ShowPicture() {
    if (picture_.isNull()) return;
    BlitImage(Image(), 0, 0, picture_.width(), picture_.height(), &picture_, 0, 0, SRCCOPY);
}

void PictureSurface::Cls() {
    // The position is reset even when there is no image to clear.
    currentX_ = 0;
    currentY_ = 0;
    QImage& img = Image();
    if (img.isNull()) return;
    img.fill(ToQRgb(backColor_));
    ShowPicture();
    Changed(img.rect());
}

void PictureSurface::Line(double x1, double y1, double x2, double y2, std::optional<ColorRef> color, LineForm form) {
    // The position moves before the check for an image, so a surface of size 0 x 0 still keeps
    // track of it.
    currentX_ = x2;
    currentY_ = y2;
    QImage& img = Image();
    if (img.isNull()) return;
    const ColorRef c = color.value_or(foreColor_);
    const int ax = Px(x1), ay = Px(y1), bx = Px(x2), by = Px(y2);
    const int w = drawWidth_;
    // Sorting the corners lets them be given in any order. A QRect built from two points includes
    // both: columns 2 and 5 make a width of 4.
    QRect inner(QPoint(std::min(ax, bx), std::min(ay, by)), QPoint(std::max(ax, bx), std::max(ay, by)));
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing, false);
        switch (form) {
        case LineForm::Line:
            CentreWidePen(p, w);
            p.setPen(PenFor(c, w));
            p.drawLine(ax, ay, bx, by);
            break;
        case LineForm::FilledBox:
            p.fillRect(inner, ToQColor(c));
            // A wide pen also goes round the filled box, so it spreads beyond the corners by half
            // the pen's width.
            if (w > 1) {
                CentreWidePen(p, w);
                p.setPen(PenFor(c, w));
                p.setBrush(Qt::NoBrush);
                p.drawRect(inner.adjusted(0, 0, -1, -1));
            }
            break;
        case LineForm::Box:
            if (fillStyle_ != FillStyle::Transparent)
                p.fillRect(inner, QBrush(ToQColor(fillColor_), BrushFor(fillStyle_)));
            CentreWidePen(p, w);
            p.setPen(PenFor(c, w));
            p.setBrush(Qt::NoBrush);
            // An outline reaches one pixel past the rectangle's width, so it is made one smaller:
            // for columns 2 to 5 the width of 3 puts the right edge on column 5.
            p.drawRect(inner.adjusted(0, 0, -1, -1));
            break;
        }
    }
    // Half the pen's width and one spare pixel: a pen of 5 adds 3 on each side.
    const int grow = w / 2 + 1;
    Changed(inner.adjusted(-grow, -grow, grow, grow));
}

void PictureSurface::LineTo(double x2, double y2, std::optional<ColorRef> color, LineForm form) {
    // The current position is passed by value, so Line can overwrite it without disturbing its own
    // start point.
    Line(currentX_, currentY_, x2, y2, color, form);
}

void PictureSurface::Circle(double x, double y, double radius, std::optional<ColorRef> color,
                            std::optional<double> start, std::optional<double> end, std::optional<double> aspect) {
    currentX_ = x;
    currentY_ = y;
    QImage& img = Image();
    if (img.isNull()) return;
    const ColorRef c = color.value_or(foreColor_);
    const double a = aspect.value_or(1.0);
    // Centre and radii stay unrounded, unlike the corners in Line, so fractions of a pixel still
    // shape the figure.
    const double cx = ToPixels(x), cy = ToPixels(y);
    double rx = std::abs(ToPixels(radius)), ry = rx;
    // The radius is the longer half-axis: radius 20 with aspect 0.5 gives 20 wide by 10 high, with
    // aspect 2 it gives 10 by 20. An aspect of zero or less draws a plain circle.
    if (a > 0 && a < 1) {
        ry = rx * a;
    } else if (a > 1) {
        rx = ry / a;
    }
    const QRectF box(cx - rx, cy - ry, 2 * rx, 2 * ry);
    const int w = drawWidth_;
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing, false);
        CentreWidePen(p, w);
        p.setPen(PenFor(c, w));
        const bool arc = start.has_value() || end.has_value();
        if (!arc) {
            p.setBrush(fillStyle_ == FillStyle::Transparent ? QBrush(Qt::NoBrush)
                                                            : QBrush(ToQColor(fillColor_), BrushFor(fillStyle_)));
            p.drawEllipse(box);
        } else {
            // A missing start means angle 0 and a missing end a full turn. The sign only asks for
            // a radius line; the angle itself is the absolute value.
            const double s = start.value_or(0.0), e = end.value_or(2 * std::numbers::pi);
            const bool pieStart = s < 0, pieEnd = e < 0;
            double a0 = std::abs(s), a1 = std::abs(e);
            double span = a1 - a0;
            // An end at or before the start runs on through angle 0: from 270 to 90 degrees the
            // span is -180, which becomes 180. Equal angles give a full turn.
            if (span <= 0) span += 2 * std::numbers::pi;
            const double deg0 = a0 * 180.0 / std::numbers::pi, spanDeg = span * 180.0 / std::numbers::pi;
            const QPointF centre = box.center();
            QPainterPath path;
            path.arcMoveTo(box, deg0);
            // arcMoveTo is used here only to find where the arc begins; the path is then rebuilt
            // to start at the centre and run out to that point.
            if (pieStart) {
                const QPointF first = path.currentPosition();
                path = QPainterPath(centre);
                path.lineTo(first);
            }
            path.arcTo(box, deg0, spanDeg);
            if (pieEnd) path.lineTo(centre);
            // Only a figure with both radii is closed and filled. Otherwise the brush must be off,
            // because QPainter fills an open path as if it were closed.
            if (pieStart && pieEnd && fillStyle_ != FillStyle::Transparent) {
                path.closeSubpath();
                p.setBrush(QBrush(ToQColor(fillColor_), BrushFor(fillStyle_)));
            } else {
                p.setBrush(Qt::NoBrush);
            }
            p.drawPath(path);
        }
    }
    const int grow = w / 2 + 2;
    Changed(box.toAlignedRect().adjusted(-grow, -grow, grow, grow));
}

void PictureSurface::Print(const QString& text, bool newLine) {
    const QFont f = Font();
    // Measured with the same font that SyncDc gives the device context, so the position advances
    // by the size of the drawn text.
    QFontMetrics fm(f);
    const int x = Px(currentX_), y = Px(currentY_);
    TextOut(hDC(), x, y, text, static_cast<int>(text.size()));
    if (newLine) {
        currentX_ = 0;
        currentY_ += FromPixels(fm.height());
    } else {
        currentX_ += FromPixels(fm.horizontalAdvance(text));
    }
}

double PictureSurface::TextWidth(const QString& text) const {
    QFontMetrics fm(Font());
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n'))) widest = std::max(widest, fm.horizontalAdvance(line));
    return FromPixels(widest);
}

double PictureSurface::TextHeight(const QString& text) const {
    QFontMetrics fm(Font());
    // Counts line breaks plus one, so empty text is still one line high.
    const auto lines = text.count(QLatin1Char('\n')) + 1;
    return FromPixels(static_cast<double>(fm.height()) * static_cast<double>(lines));
}

void PictureSurface::PaintPicture(const Picture& source, double x1, double y1, std::optional<double> width1,
                                  std::optional<double> height1, std::optional<double> x2, std::optional<double> y2,
                                  std::optional<double> width2, std::optional<double> height2, RasterOp rop) {
    const QImage& src = source.Image();
    if (src.isNull()) return;
    // Every measure is in this surface's scale units; unset parts default to the whole source picture.
    const int sx = x2 ? Px(*x2) : 0, sy = y2 ? Px(*y2) : 0;
    // Without a width the block runs to the source's right edge: a source 100 pixels wide read
    // from 30 gives 70. The destination then takes the block's size, so nothing is stretched.
    const int sw = width2 ? Px(*width2) : src.width() - sx;
    const int sh = height2 ? Px(*height2) : src.height() - sy;
    const int dx = Px(x1), dy = Px(y1);
    const int dw = width1 ? Px(*width1) : sw, dh = height1 ? Px(*height1) : sh;
    QRect changed = StretchImage(Image(), dx, dy, dw, dh, &src, sx, sy, sw, sh, rop, ToQRgb(fillColor_));
    Changed(changed);
}

bool PictureSurface::LoadPicture(const QString& path, QString* error) {
    if (path.isEmpty()) {
        ClearPicture();
        if (error) error->clear();
        return true;
    }
    auto image = LoadPictureFile(path, error);
    // Returns before anything is touched, so the old picture and drawing stay.
    if (!image) return false;
    SetPicture(*image);
    return true;
}

void PictureSurface::SetPicture(const QImage& image) {
    picture_ = image.isNull() ? QImage() : image.convertToFormat(QImage::Format_RGB32);
    // The new image's pixels are uninitialised, so the fill below must follow. Unlike Cls, this
    // method leaves the current position alone.
    if (autoSize_ && !picture_.isNull()) Image() = QImage(picture_.size(), QImage::Format_RGB32);
    QImage& img = Image();
    if (img.isNull()) return;
    img.fill(ToQRgb(backColor_));
    ShowPicture();
    Changed(img.rect());
}

void PictureSurface::ClearPicture() {
    picture_ = QImage();
    Cls();
}

}  // namespace dmbj
