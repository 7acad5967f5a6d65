/*
 * Carries out GDI-style drawing calls in software, on 32-bit QImages. One table, reached through
 * Table(), owns the DC and bitmap records and is the state that the handle calls share. A drawing
 * call looks up its handles there, follows the DC to its selected bitmap's image, lets BlitImage,
 * StretchImage or a QPainter change the pixels, and passes the changed rectangle to the DC's hook.
 * Apart from the shared stock bitmap, a selected bitmap and its DC point at each other, and the
 * calls that select, delete or make fixed surfaces have to keep both links in step.
 */
#include "platform/Gdi.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <memory>
#include <unordered_map>
#include <vector>

namespace dmbj {

namespace {

// The alpha byte of a pixel. RGB32 images keep it at 0xFF, and the raster operations below either
// preserve it or set it again.
constexpr std::uint32_t Opaque = 0xFF000000u;
constexpr int MaxBitmapSide = 16384;

// One record type serves both kinds, and `kind` decides which group of fields has meaning. The
// table's Dc() and Bitmap() check it, so a bitmap handle passed as a DC is treated like a dead
// one.
struct GdiObject {
    enum class Kind { Dc, Bitmap } kind = Kind::Bitmap;
    bool fixed = false;  // owned by a picture: not deleted or reselected through the free calls
    bool stock = false;
    // Bitmap
    QImage image;
    // The DC that holds this bitmap, 0 when none. It mirrors that DC's `bitmap` field; for the
    // stock bitmap it stays 0, because many DCs can hold that one at once.
    GdiHandle selectedInto = 0;
    // DC
    GdiHandle bitmap = 0;
    int stretchMode = BLACKONWHITE;
    ColorRef textColor = RGB(0, 0, 0);
    ColorRef bkColor = RGB(255, 255, 255);
    int bkMode = OPAQUE;
    ColorRef brushColor = RGB(255, 255, 255);
    QFont font;
    bool hasFont = false;
    std::function<void(const QRect&)> drawn;
};

// Owns the records through unique_ptr, so a GdiObject pointer stays valid while the map grows and
// rehashes. It dies when its handle is erased.
struct HandleTable {
    std::unordered_map<GdiHandle, std::unique_ptr<GdiObject>> objects;
    GdiHandle next = 0x1000;
    GdiHandle stockBitmap = 0;

    GdiHandle Add(std::unique_ptr<GdiObject> o) {
        // The counter only goes up, which is what keeps freed handles from being reused. At the
        // top of the range Add gives up with 0, and the record is destroyed with its unique_ptr.
        if (next == std::numeric_limits<GdiHandle>::max()) return 0;
        GdiHandle h = next++;
        objects.emplace(h, std::move(o));
        return h;
    }
    GdiObject* Find(GdiHandle h) {
        if (h <= 0) return nullptr;
        auto it = objects.find(h);
        return it == objects.end() ? nullptr : it->second.get();
    }
    GdiObject* Dc(GdiHandle h) {
        GdiObject* o = Find(h);
        return o && o->kind == GdiObject::Kind::Dc ? o : nullptr;
    }
    GdiObject* Bitmap(GdiHandle h) {
        GdiObject* o = Find(h);
        return o && o->kind == GdiObject::Kind::Bitmap ? o : nullptr;
    }
    GdiHandle Stock() {
        if (stockBitmap == 0) {
            auto o = std::make_unique<GdiObject>();
            o->stock = true;
            o->image = QImage(1, 1, QImage::Format_RGB32);
            o->image.fill(Opaque);
            stockBitmap = Add(std::move(o));
        }
        return stockBitmap;
    }
    // Accepts null so that callers can write ImageOf(Dc(h)) and test only the final result. The
    // pointer leads into the bitmap's record and is good until that bitmap is erased.
    QImage* ImageOf(GdiObject* dc) {
        if (!dc) return nullptr;
        GdiObject* b = Bitmap(dc->bitmap);
        return b ? &b->image : nullptr;
    }
};

// Never destroyed, so that pictures that outlive the end of main() can still let go of their handles.
HandleTable& Table() {
    static auto* table = new HandleTable;
    return *table;
}

// An empty rectangle means that no pixel changed. The hook is called from the DC's own record, so
// the DC must stay in the table until it returns.
void Notify(GdiObject* dc, const QRect& r) {
    if (dc && dc->drawn && !r.isEmpty()) dc->drawn(r);
}

// --- Raster operations on 32-bit pixels ---

// The truth-table index of an operation (bit P*4 + S*2 + D).
constexpr unsigned RopIndex(RasterOp rop) { return (rop >> 16) & 0xFF; }

// True when the operation's result depends on the source.
constexpr bool NeedsSource(unsigned index) { return ((index >> 2) & 0x33) != (index & 0x33); }
constexpr bool NeedsPattern(unsigned index) { return ((index >> 4) & 0x0F) != (index & 0x0F); }

// Each set bit m of the index names one combination of P, S and D that yields 1, and the loop ORs
// these together for all 32 bits at once. For MERGECOPY the index is 0xC0, so bits 6 and 7 give (P
// & S & ~D) | (P & S & D), which is P & S.
inline std::uint32_t Ternary(unsigned index, std::uint32_t p, std::uint32_t s, std::uint32_t d) {
    std::uint32_t r = 0;
    for (unsigned m = 0; m < 8; ++m) {
        if (!((index >> m) & 1)) continue;
        r |= ((m & 4) ? p : ~p) & ((m & 2) ? s : ~s) & ((m & 1) ? d : ~d);
    }
    return r;
}

// Applies an operation to one row: n pixels of s (may be null) onto d.
void RowOp(unsigned index, std::uint32_t* d, const std::uint32_t* s, int n, std::uint32_t p) {
    switch (index) {
    case 0xCC:
        // memcpy needs rows that do not overlap; BlitImage copies the source block first when both
        // images share pixels.
        std::memcpy(d, s, static_cast<size_t>(n) * 4);
        return;
    case 0x88:
        // AND and OR of two 0xFF alpha bytes give 0xFF again, so these two cases need no Opaque.
        // XOR and inversion would clear the alpha, hence the OR in the cases below.
        for (int i = 0; i < n; ++i) d[i] &= s[i];
        return;
    case 0xEE:
        for (int i = 0; i < n; ++i) d[i] |= s[i];
        return;
    case 0x66:
        for (int i = 0; i < n; ++i) d[i] = (d[i] ^ s[i]) | Opaque;
        return;
    case 0x33:
        for (int i = 0; i < n; ++i) d[i] = ~s[i] | Opaque;
        return;
    case 0x44:
        for (int i = 0; i < n; ++i) d[i] = (s[i] & ~d[i]) | Opaque;
        return;
    case 0x11:
        for (int i = 0; i < n; ++i) d[i] = ~(s[i] | d[i]) | Opaque;
        return;
    case 0xBB:
        for (int i = 0; i < n; ++i) d[i] = (~s[i] | d[i]) | Opaque;
        return;
    case 0x55:
        for (int i = 0; i < n; ++i) d[i] = ~d[i] | Opaque;
        return;
    case 0x00:
        for (int i = 0; i < n; ++i) d[i] = Opaque;
        return;
    case 0xFF:
        for (int i = 0; i < n; ++i) d[i] = 0xFFFFFFFFu;
        return;
    case 0xF0:
        for (int i = 0; i < n; ++i) d[i] = p | Opaque;
        return;
    default:
        for (int i = 0; i < n; ++i) d[i] = Ternary(index, p, s ? s[i] : 0, d[i]) | Opaque;
        return;
    }
}

// The single-pixel counterpart of RowOp for StretchImage. Operations without a case of their own,
// such as PATCOPY, are worked out by Ternary.
inline std::uint32_t PixelOp(unsigned index, std::uint32_t s, std::uint32_t d, std::uint32_t p) {
    switch (index) {
    case 0xCC: return s | Opaque;
    case 0x88: return (s & d) | Opaque;
    case 0xEE: return (s | d) | Opaque;
    case 0x66: return (s ^ d) | Opaque;
    case 0x33: return ~s | Opaque;
    default: return Ternary(index, p, s, d) | Opaque;
    }
}

bool UsableImage(const QImage& img) { return !img.isNull() && img.format() == QImage::Format_RGB32; }

// The images of our pictures are kept in RGB32; anything else is converted once, in place.
void EnsureRgb32(QImage& img) {
    if (!img.isNull() && img.format() != QImage::Format_RGB32) img = img.convertToFormat(QImage::Format_RGB32);
}

QRgb SystemColor(int index) {
    // The classic desktop colours, so that pictures look the same on every machine.
    static const std::array<QRgb, 25> colors = {
        qRgb(192, 192, 192), qRgb(0, 128, 128),   qRgb(0, 0, 128),     qRgb(128, 128, 128), qRgb(192, 192, 192),
        qRgb(255, 255, 255), qRgb(0, 0, 0),       qRgb(0, 0, 0),       qRgb(0, 0, 0),       qRgb(255, 255, 255),
        qRgb(192, 192, 192), qRgb(192, 192, 192), qRgb(128, 128, 128), qRgb(0, 0, 128),     qRgb(255, 255, 255),
        qRgb(192, 192, 192), qRgb(128, 128, 128), qRgb(128, 128, 128), qRgb(0, 0, 0),       qRgb(192, 192, 192),
        qRgb(255, 255, 255), qRgb(0, 0, 0),       qRgb(223, 223, 223), qRgb(0, 0, 0),       qRgb(255, 255, 225)};
    if (index < 0 || index >= static_cast<int>(colors.size())) return qRgb(0, 0, 0);
    return colors[static_cast<size_t>(index)];
}

}  // namespace

// --- Colours ---

QRgb ToQRgb(ColorRef c) {
    auto u = static_cast<std::uint32_t>(c);
    // The low 16 bits are the table index: 0x80000005 gives entry 5, which is white.
    if (u & 0x80000000u) return SystemColor(static_cast<int>(u & 0xFFFF));
    return qRgb(RedOf(c), GreenOf(c), BlueOf(c));
}

QColor ToQColor(ColorRef c) { return QColor(ToQRgb(c)); }

ColorRef FromQColor(const QColor& c) { return RGB(c.red(), c.green(), c.blue()); }

ColorRef FromQRgb(QRgb c) { return RGB(qRed(c), qGreen(c), qBlue(c)); }

// --- Blits on images ---

QRect BlitImage(QImage& dest, int x, int y, int width, int height, const QImage* src, int srcX, int srcY,
                RasterOp rop, QRgb pattern) {
    EnsureRgb32(dest);
    // Unlike in StretchImage, a negative size does not mirror here; it copies nothing.
    if (dest.isNull() || width <= 0 || height <= 0) return {};
    const unsigned index = RopIndex(rop);
    // NeedsSource compares the truth-table bits for S = 1 with those for S = 0. For SRCCOPY, 0xCC,
    // they are 0x33 and 0x00, so a source is needed; for DSTINVERT, 0x55, both are 0x11 and src
    // may be null.
    const bool useSource = NeedsSource(index);
    // The block's part inside the destination, worked out in 64 bits so that no size overflows.
    std::int64_t x0 = std::max<std::int64_t>(x, 0), y0 = std::max<std::int64_t>(y, 0);
    std::int64_t x1 = std::min<std::int64_t>(std::int64_t{x} + width, dest.width());
    std::int64_t y1 = std::min<std::int64_t>(std::int64_t{y} + height, dest.height());
    if (useSource) {
        if (!src || src->isNull()) return {};
        // The source picture, moved to destination coordinates, limits the copy as well.
        const std::int64_t offX = std::int64_t{x} - srcX, offY = std::int64_t{y} - srcY;
        // Example: x = -5, width = 10 and srcX = 0 with a source 10 wide give offX = -5, so x0 = 0
        // and x1 = 5 on a wide enough destination. Below, sx0 becomes 5, and source columns 5 to 9
        // land on destination columns 0 to 4.
        x0 = std::max(x0, offX);
        y0 = std::max(y0, offY);
        x1 = std::min(x1, offX + src->width());
        y1 = std::min(y1, offY + src->height());
    }
    if (x0 >= x1 || y0 >= y1) return {};
    const QRect target(static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0),
                       static_cast<int>(y1 - y0));
    if (useSource) {
        QImage converted;
        if (!UsableImage(*src)) {
            converted = src->convertToFormat(QImage::Format_RGB32);
            src = &converted;
        }
        const int sx0 = static_cast<int>(x0 - (std::int64_t{x} - srcX));
        const int sy0 = static_cast<int>(y0 - (std::int64_t{y} - srcY));
        QImage overlapCopy;
        const QImage* s = src;
        // The address test finds a shared buffer even when src and dest are different QImage
        // objects. Without the copy, a block moved down would read rows that earlier passes had
        // already overwritten.
        if (src->constBits() == dest.constBits()) {  // a block moved within one picture
            overlapCopy = src->copy(sx0, sy0, target.width(), target.height());
            s = &overlapCopy;
        }
        const int ox = (s == &overlapCopy) ? 0 : sx0, oy = (s == &overlapCopy) ? 0 : sy0;
        const qsizetype dStride = dest.bytesPerLine(), sStride = s->bytesPerLine();
        uchar* dBits = dest.bits();
        const uchar* sBits = s->constBits();
        for (int r = 0; r < target.height(); ++r) {
            auto* d = reinterpret_cast<std::uint32_t*>(dBits + (target.y() + r) * dStride) + target.x();
            auto* sp = reinterpret_cast<const std::uint32_t*>(sBits + (oy + r) * sStride) + ox;
            RowOp(index, d, sp, target.width(), pattern);
        }
    } else {
        const qsizetype dStride = dest.bytesPerLine();
        uchar* dBits = dest.bits();
        for (int r = 0; r < target.height(); ++r) {
            auto* d = reinterpret_cast<std::uint32_t*>(dBits + (target.y() + r) * dStride) + target.x();
            RowOp(index, d, nullptr, target.width(), pattern);
        }
    }
    return target;
}

QRect StretchImage(QImage& dest, int x, int y, int width, int height, const QImage* src, int srcX, int srcY,
                   int srcWidth, int srcHeight, RasterOp rop, QRgb pattern) {
    if (width == srcWidth && height == srcHeight && width > 0 && height > 0)
        return BlitImage(dest, x, y, width, height, src, srcX, srcY, rop, pattern);
    EnsureRgb32(dest);
    if (dest.isNull() || width == 0 || height == 0) return {};
    const unsigned index = RopIndex(rop);
    const bool useSource = NeedsSource(index);
    if (useSource && (!src || src->isNull() || srcWidth == 0 || srcHeight == 0)) return {};
    QImage converted;
    if (useSource && !UsableImage(*src)) {
        converted = src->convertToFormat(QImage::Format_RGB32);
        src = &converted;
    }
    QImage sameCopy;
    if (useSource && src->constBits() == dest.constBits()) {
        sameCopy = src->copy();
        src = &sameCopy;
    }
    const std::int64_t dw = std::abs(std::int64_t{width}), dh = std::abs(std::int64_t{height});
    const std::int64_t sw = std::abs(std::int64_t{srcWidth}), sh = std::abs(std::int64_t{srcHeight});
    const int dxStep = width < 0 ? -1 : 1, dyStep = height < 0 ? -1 : 1;
    const int sxStep = srcWidth < 0 ? -1 : 1, syStep = srcHeight < 0 ? -1 : 1;
    // Destination pixel i of a span lies at `at` + i x step; only the i that land inside [0, limit) are visited.
    auto visible = [](std::int64_t at, int step, std::int64_t length, std::int64_t limit) {
        // For at = 9, step = -1, length = 10 and limit = 5 this gives lo = 5 and hi = 10: steps 5
        // to 9 land on pixels 4 down to 0.
        std::int64_t lo = step > 0 ? -at : at - limit + 1, hi = step > 0 ? limit - at : at + 1;
        return std::pair{std::max<std::int64_t>(lo, 0), std::min(hi, length)};
    };
    // Destination pixel i takes the source pixel whose span holds i's centre.
    auto sourceIndex = [](std::int64_t i, std::int64_t srcLength, std::int64_t destLength) {
        // The integer form of (i + 0.5) x srcLength / destLength rounded down, which stays below
        // srcLength. Stretching 2 pixels to 4 takes source pixels 0, 0, 1, 1; shrinking 4 to 2
        // takes 1 and 3.
        return (2 * i + 1) * srcLength / (2 * destLength);
    };
    // The column mapping is the same for every row, so it is worked out once. Entries k of the two
    // lists belong together; columns whose source lies outside the picture are left out, and those
    // destination pixels keep their value.
    std::vector<int> destCols, srcCols;
    const auto [c0, c1] = visible(x, dxStep, dw, dest.width());
    for (std::int64_t i = c0; i < c1; ++i) {
        const auto dc = static_cast<int>(x + i * dxStep);
        int sc = 0;
        if (useSource) {
            const std::int64_t col = srcX + sourceIndex(i, sw, dw) * sxStep;
            if (col < 0 || col >= src->width()) continue;
            sc = static_cast<int>(col);
        }
        destCols.push_back(dc);
        srcCols.push_back(sc);
    }
    if (destCols.empty()) return {};
    // Mirrored columns are listed from right to left, so the bounds come from a scan and not from
    // the first and last entries.
    int minX = dest.width(), maxX = -1, minY = dest.height(), maxY = -1;
    for (int c : destCols) {
        minX = std::min(minX, c);
        maxX = std::max(maxX, c);
    }
    const qsizetype dStride = dest.bytesPerLine();
    uchar* dBits = dest.bits();
    const size_t n = destCols.size();
    const auto [r0, r1] = visible(y, dyStep, dh, dest.height());
    for (std::int64_t r = r0; r < r1; ++r) {
        const auto dr = static_cast<int>(y + r * dyStep);
        const std::uint32_t* sp = nullptr;
        if (useSource) {
            const std::int64_t row = srcY + sourceIndex(r, sh, dh) * syStep;
            if (row < 0 || row >= src->height()) continue;
            sp = reinterpret_cast<const std::uint32_t*>(src->constScanLine(static_cast<int>(row)));
        }
        auto* d = reinterpret_cast<std::uint32_t*>(dBits + dr * dStride);
        for (size_t k = 0; k < n; ++k) {
            std::uint32_t& px = d[destCols[k]];
            px = PixelOp(index, sp ? sp[srcCols[k]] : 0u, px, pattern);
        }
        minY = std::min(minY, dr);
        maxY = std::max(maxY, dr);
    }
    if (maxY < 0) return {};
    return QRect(QPoint(minX, minY), QPoint(maxX, maxY));
}

// --- Handles ---

GdiHandle CreateCompatibleDC(GdiHandle dc) {
    HandleTable& t = Table();
    if (dc != 0 && !t.Dc(dc)) return 0;
    auto o = std::make_unique<GdiObject>();
    o->kind = GdiObject::Kind::Dc;
    o->bitmap = t.Stock();
    return t.Add(std::move(o));
}

GdiHandle CreateCompatibleBitmap(GdiHandle dc, int width, int height) {
    HandleTable& t = Table();
    if (dc != 0 && !t.Dc(dc)) return 0;
    if (width < 1 || height < 1 || width > MaxBitmapSide || height > MaxBitmapSide) return 0;
    auto o = std::make_unique<GdiObject>();
    o->image = QImage(width, height, QImage::Format_RGB32);
    if (o->image.isNull()) return 0;
    o->image.fill(Opaque);
    return t.Add(std::move(o));
}

GdiHandle SelectObject(GdiHandle dc, GdiHandle object) {
    HandleTable& t = Table();
    GdiObject* d = t.Dc(dc);
    GdiObject* b = t.Bitmap(object);
    if (!d || !b || d->fixed || b->fixed) return 0;
    // An ordinary bitmap can be in one DC at a time. If it is already in this one, the next check
    // finds it as the current bitmap and returns it unchanged.
    if (!b->stock && b->selectedInto != 0 && b->selectedInto != dc) return 0;
    GdiHandle previous = d->bitmap;
    if (previous == object) return previous;
    // Releases the displaced bitmap. With B1 selected, selecting B2 returns B1 and sets its
    // selectedInto to 0, so DeleteObject(B1) can then succeed.
    if (GdiObject* old = t.Bitmap(previous); old && !old->stock) old->selectedInto = 0;
    d->bitmap = object;
    if (!b->stock) b->selectedInto = dc;
    return previous;
}

bool DeleteObject(GdiHandle object) {
    HandleTable& t = Table();
    GdiObject* b = t.Bitmap(object);
    if (!b || b->fixed) return false;
    if (b->stock) return true;
    if (b->selectedInto != 0 && t.Dc(b->selectedInto)) return false;
    t.objects.erase(object);
    return true;
}

bool DeleteDC(GdiHandle dc) {
    HandleTable& t = Table();
    GdiObject* d = t.Dc(dc);
    if (!d || d->fixed) return false;
    // SelectObject refuses a bitmap whose selectedInto names another DC without asking whether
    // that DC still lives, so the link has to be cleared before the DC goes.
    if (GdiObject* b = t.Bitmap(d->bitmap); b && !b->stock) b->selectedInto = 0;
    t.objects.erase(dc);
    return true;
}

bool BitBlt(GdiHandle dest, int x, int y, int width, int height, GdiHandle src, int srcX, int srcY, RasterOp rop) {
    HandleTable& t = Table();
    GdiObject* d = t.Dc(dest);
    QImage* di = t.ImageOf(d);
    if (!di) return false;
    const unsigned index = RopIndex(rop);
    QImage* si = nullptr;
    if (NeedsSource(index)) {
        si = t.ImageOf(t.Dc(src));
        if (!si) return false;
    }
    QRect changed = BlitImage(*di, x, y, width, height, si, srcX, srcY, rop, ToQRgb(d->brushColor));
    // A block that is clipped away entirely still counts as success: the rectangle is empty, so
    // the hook stays quiet and the call returns true.
    Notify(d, changed);
    return true;
}

bool StretchBlt(GdiHandle dest, int x, int y, int width, int height, GdiHandle src, int srcX, int srcY, int srcWidth,
                int srcHeight, RasterOp rop) {
    HandleTable& t = Table();
    GdiObject* d = t.Dc(dest);
    QImage* di = t.ImageOf(d);
    if (!di) return false;
    const unsigned index = RopIndex(rop);
    QImage* si = nullptr;
    if (NeedsSource(index)) {
        si = t.ImageOf(t.Dc(src));
        if (!si) return false;
    }
    QRect changed = StretchImage(*di, x, y, width, height, si, srcX, srcY, srcWidth, srcHeight, rop,
                                 ToQRgb(d->brushColor));
    Notify(d, changed);
    return true;
}

int SetStretchBltMode(GdiHandle dc, int mode) {
    GdiObject* d = Table().Dc(dc);
    // Valid modes run from 1 to 4, which leaves 0 free to mean failure.
    if (!d || mode < BLACKONWHITE || mode > HALFTONE) return 0;
    int previous = d->stretchMode;
    d->stretchMode = mode;
    return previous;
}

int GetStretchBltMode(GdiHandle dc) {
    GdiObject* d = Table().Dc(dc);
    return d ? d->stretchMode : 0;
}

bool TextOut(GdiHandle dc, int x, int y, const QString& text, int length) {
    HandleTable& t = Table();
    GdiObject* d = t.Dc(dc);
    QImage* img = t.ImageOf(d);
    if (!img || length < 0) return false;
    QString shown = text.left(length);
    if (shown.isEmpty()) return true;
    QFont font = d->hasFont ? d->font : QGuiApplication::font();
    // The strategy is set on a local copy, so the DC keeps its font as given. Without antialiasing
    // the glyph edges are not blended with the background.
    font.setStyleStrategy(QFont::NoAntialias);
    QFontMetrics fm(font);
    QRect box(x, y, fm.horizontalAdvance(shown), fm.height());
    {
        // The painter's scope closes before Notify, since a hook that painted on the image itself
        // would clash with a painter still active on it.
        QPainter p(img);
        p.setFont(font);
        if (d->bkMode == OPAQUE) p.fillRect(box, ToQColor(d->bkColor));
        p.setPen(ToQColor(d->textColor));
        // drawText places the baseline, so the ascent is added to make (x, y) the top-left corner:
        // with y = 20 and an ascent of 12 the baseline is at 32.
        p.drawText(QPoint(x, y + fm.ascent()), shown);
    }
    Notify(d, box & img->rect());
    return true;
}

ColorRef SetTextColor(GdiHandle dc, ColorRef color) {
    GdiObject* d = Table().Dc(dc);
    // -1 marks a dead DC; RGB() cannot produce it, since its results have a zero top byte.
    if (!d) return -1;
    ColorRef previous = d->textColor;
    d->textColor = color;
    return previous;
}

ColorRef SetBkColor(GdiHandle dc, ColorRef color) {
    GdiObject* d = Table().Dc(dc);
    if (!d) return -1;
    ColorRef previous = d->bkColor;
    d->bkColor = color;
    return previous;
}

int SetBkMode(GdiHandle dc, int mode) {
    GdiObject* d = Table().Dc(dc);
    if (!d || (mode != TRANSPARENT && mode != OPAQUE)) return 0;
    int previous = d->bkMode;
    d->bkMode = mode;
    return previous;
}

ColorRef SetBrushColor(GdiHandle dc, ColorRef color) {
    GdiObject* d = Table().Dc(dc);
    if (!d) return -1;
    ColorRef previous = d->brushColor;
    d->brushColor = color;
    return previous;
}

void SetDcFont(GdiHandle dc, const QFont& font) {
    if (GdiObject* d = Table().Dc(dc)) {
        d->font = font;
        d->hasFont = true;
    }
}

// The round trip through QRgb turns a system colour into a plain one: 0x80000005 comes back as
// 0x00FFFFFF.
ColorRef GetNearestColor(GdiHandle, ColorRef color) {
    // Every surface is 32-bit: each colour shows as itself, whatever DC (or window) is asked.
    return FromQRgb(ToQRgb(color));
}

QImage* DcImage(GdiHandle dc) {
    HandleTable& t = Table();
    return t.ImageOf(t.Dc(dc));
}

QImage* BitmapImage(GdiHandle bitmap) {
    GdiObject* b = Table().Bitmap(bitmap);
    return b ? &b->image : nullptr;
}

bool IsLiveDc(GdiHandle dc) { return Table().Dc(dc) != nullptr; }
bool IsLiveBitmap(GdiHandle bitmap) { return Table().Bitmap(bitmap) != nullptr; }

QFont DcFont(GdiHandle dc) {
    GdiObject* d = Table().Dc(dc);
    return d && d->hasFont ? d->font : QGuiApplication::font();
}

// Links the pair by hand, because SelectObject refuses fixed objects. Unlike in
// CreateCompatibleBitmap, a side above 16384 is cut to that limit; a size of zero or less leaves a
// null image, on which the block transfers change nothing.
GdiHandle CreateFixedSurface(int width, int height, GdiHandle* bitmap) {
    HandleTable& t = Table();
    auto b = std::make_unique<GdiObject>();
    b->fixed = true;
    if (width > 0 && height > 0) {
        b->image = QImage(std::min(width, MaxBitmapSide), std::min(height, MaxBitmapSide), QImage::Format_RGB32);
        b->image.fill(Opaque);
    }
    GdiHandle bh = t.Add(std::move(b));
    auto d = std::make_unique<GdiObject>();
    d->kind = GdiObject::Kind::Dc;
    d->fixed = true;
    d->bitmap = bh;
    GdiHandle dh = t.Add(std::move(d));
    t.Bitmap(bh)->selectedInto = dh;
    if (bitmap) *bitmap = bh;
    return dh;
}

void DestroyFixedSurface(GdiHandle dc) {
    HandleTable& t = Table();
    GdiObject* d = t.Dc(dc);
    if (!d || !d->fixed) return;
    GdiHandle bh = d->bitmap;
    if (GdiObject* b = t.Bitmap(bh); b && b->fixed) t.objects.erase(bh);
    t.objects.erase(dc);
}

void SetDcDrawnHook(GdiHandle dc, std::function<void(const QRect&)> hook) {
    // Replaces the previous hook; an empty function turns reporting off, as Notify tests it before
    // the call.
    if (GdiObject* d = Table().Dc(dc)) d->drawn = std::move(hook);
}

void NotifyDcDrawn(GdiHandle dc, const QRect& rect) { Notify(Table().Dc(dc), rect); }

int LiveGdiObjectCount() {
    HandleTable& t = Table();
    // The stock bitmap is made when the first DC asks for it, so it is subtracted only once it
    // exists. A fixed surface adds 2, its DC and its bitmap.
    int n = static_cast<int>(t.objects.size());
    return t.stockBitmap != 0 ? n - 1 : n;
}

}  // namespace dmbj
