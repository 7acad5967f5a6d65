// The back buffer's stretch mode, pens and felt, and the picture copies into it.
#include <QFileInfo>
#include <algorithm>
#include <cstdint>
#include <limits>

#include "builder/StepRunner.h"
#include "builder/TablePainting.h"
#include "geometry/DesignUnits.h"
#include "geometry/PictureFiles.h"
#include "geometry/ShoePictures.h"
#include "geometry/TablePictures.h"
#include "shared/GameState.h"

namespace dmbj {

namespace {

// The function-local static is built at its first use, so the setter and Watch share one function
// object whatever the order of the calls.
std::function<void(const QRect&)>& BlitWatch() {
    static std::function<void(const QRect&)> watch;
    return watch;
}

// Turns a mirrored copy into the rectangle it covers. A negative width runs leftward from x and
// includes x: x = 100 with w = -20 covers 81 to 100, reported as left 81 and width 20.
void Watch(int x, int y, int w, int h) {
    if (!BlitWatch()) return;
    const int left = w < 0 ? x + w + 1 : x, top = h < 0 ? y + h + 1 : y;
    BlitWatch()(QRect(left, top, std::abs(w), std::abs(h)));
}

}  // namespace

TablePaintState& TablePaint() {
    static TablePaintState state;
    return state;
}

void SetBackBufferBlitWatch(std::function<void(const QRect&)> watch) { BlitWatch() = std::move(watch); }

namespace build {

// The holder is touched only after the picture has loaded, so a failure leaves its former picture
// in place. Whether the file exists decides which message the step fails with.
void LoadPictureOrFail(PictureSurface& holder, const QString& folder, const QString& name) {
    const QString path = ResolveSizedPicture(folder, name);
    QString error;
    const auto image = LoadPictureFile(path, &error);
    if (!image) {
        throw StepFailure(QFileInfo::exists(path) ? QStringLiteral("Invalid picture: %1").arg(path)
                                                  : QStringLiteral("File not found: %1").arg(path));
    }
    holder.SetPicture(*image);
}

void BlitToBack(int x, int y, int w, int h, GdiHandle src, int sx, int sy, RasterOp rop) {
    Watch(x, y, w, h);
    BitBlt(TableTargets().Back, x, y, w, h, src, sx, sy, rop);
}

void StretchToBack(int x, int y, int w, int h, GdiHandle src, int sx, int sy, int sw, int sh, RasterOp rop) {
    Watch(x, y, w, h);
    StretchBlt(TableTargets().Back, x, y, w, h, src, sx, sy, sw, sh, rop);
}

// Lends draw a copy of the picture in a temporary DC, so painting on it leaves the holder
// unchanged. The DC lives only during the call, and draw must not call this function again: the
// inner call would overwrite slot 7 and its saved object.
void ThroughSlot7(PictureSurface& holder, const std::function<void(GdiHandle dc, int w, int h)>& draw) {
    const int w = holder.Width(), h = holder.Height();
    game.DCBitmaps[7] = CreateTableBitmap(w, h);
    const GdiHandle dc = CreateCompatibleDC(TableTargets().Screen);
    game.SavedObjects[7] = SelectObject(dc, game.DCBitmaps[7]);
    BitBlt(dc, 0, 0, w, h, holder.hDC(), 0, 0, SRCCOPY);
    draw(dc, w, h);
    // The old object goes back into the DC first, because GDI does not delete a bitmap that is
    // still selected.
    SelectObject(dc, game.SavedObjects[7]);
    DeleteObject(game.DCBitmaps[7]);
    game.DCBitmaps[7] = 0;
    DeleteDC(dc);
}

int FullSizeTableWidth() { return game.TableWidth * std::max(1, game.HalfScaleFactor); }

// Width and height are full-size source pixels, while x and y are already build pixels and stay
// undivided. With a factor of 2, a 200 by 100 picture lands as 100 by 50.
void PictureToBack(int x, int y, int w, int h, GdiHandle src, int sx, int sy, RasterOp rop) {
    const int f = std::max(1, game.HalfScaleFactor);
    if (f == 1) {
        BlitToBack(x, y, w, h, src, sx, sy, rop);
        return;
    }
    StretchToBack(x, y, geo::Round(static_cast<double>(w) / f), geo::Round(static_cast<double>(h) / f), src, sx, sy, w,
                  h, rop);
}

int BackBufferWidth() {
    const QImage* img = DcImage(TableTargets().Back);
    return img ? img->width() : game.TableWidth;
}

int BackBufferHeight() {
    const QImage* img = DcImage(TableTargets().Back);
    return img ? img->height() : game.TableHeight;
}

int Int16OrOverflow(double value) {
    // The test is negated so that NaN, which fails both comparisons, also throws. It comes before
    // the cast: 32767.5 throws, while -3.7 passes and is cut to -3.
    if (!(value >= std::numeric_limits<std::int16_t>::min() && value <= std::numeric_limits<std::int16_t>::max()))
        throw StepFailure(QStringLiteral("Overflow"));
    return static_cast<int>(value);
}

void SetStretchModes() {
    // This mode drops surplus rows and columns instead of blending them. It belongs to each DC, so
    // it has to be set before the stretched copies.
    SetStretchBltMode(TableTargets().Back, COLORONCOLOR);
    SetStretchBltMode(LifelikePictures().picDCP.hDC(), COLORONCOLOR);
    SetStretchBltMode(LifelikePictures().picDCP2.hDC(), COLORONCOLOR);
}

void ClearFelt() {
    const int width = geo::S(4);
    // Recorded before the check for a back buffer, so the width is also known when there is
    // nothing to paint on.
    TablePaint().TableWindowDrawWidth = width;
    PictureSurface* back = TableTargets().BackSurface;
    if (!back) return;
    back->SetDrawWidth(width);
    back->SetForeColor(static_cast<ColorRef>(game.LineColor));
    back->SetFillStyle(FillStyle::Transparent);
    back->SetBackColor(static_cast<ColorRef>(game.FeltColor));
}

}  // namespace build
}  // namespace dmbj
