/*
 * Keeps the visible table in step with a back buffer by copying changed rectangles between them. A
 * drawing goes into the back buffer first, then ShowDrawnRect either copies its rectangle to the
 * screen or, during a deferral, merges it into one bounding rectangle that the flush copies.
 * Erasing runs the other way: pieces of the clean table are copied over the back buffer, and the
 * erased rectangle is remembered so that it can be shown after the redraw. All of this shares the
 * single state from ScreenUpdates(), so begin and flush, or erase and flush, must be called in
 * that order.
 */
#include "presentation/BackBuffer.h"

#include <algorithm>

#include "builder/TablePainting.h"
#include "geometry/CardImages.h"
#include "geometry/TablePictures.h"
#include "platform/Clock.h"
#include "platform/PictureSurface.h"
#include "presentation/Chips.h"
#include "presentation/HandRemoval.h"
#include "platform/Currency.h"
#include "session/Options.h"
#include "shared/Options.h"
#include "shared/GameState.h"

namespace dmbj {

ScreenUpdateState& ScreenUpdates() {
    static ScreenUpdateState s;
    return s;
}

void ResetScreenUpdates() {
    ScreenUpdates() = ScreenUpdateState{};
    SeatStackTopY().fill(0);
    ClearGoneSlots();
}

std::array<int, 8>& SeatStackTopY() {
    static std::array<int, 8> tops{};
    return tops;
}

bool TableGraphicsAttached() { return TableTargets().Back != 0 && TableTargets().Screen != 0; }

void AddDirtyRect(int x, int y, int width, int height) {
    ScreenUpdateState& s = ScreenUpdates();
    // The zeros of an empty rectangle are no real corner: merging with them would pull the left
    // and top edges to 0, so the first rectangle is taken whole.
    if (s.DirtyRight == 0) {
        s.DirtyLeft = x;
        s.DirtyTop = y;
        s.DirtyRight = x + width;
        s.DirtyBottom = y + height;
        return;
    }
    s.DirtyLeft = std::min(s.DirtyLeft, x);
    s.DirtyTop = std::min(s.DirtyTop, y);
    s.DirtyRight = std::max(s.DirtyRight, x + width);
    s.DirtyBottom = std::max(s.DirtyBottom, y + height);
}

void CopyRectToScreen(int x, int y, int width, int height) {
    const TableDrawTargets& t = TableTargets();
    // The size test also ends a deferral in which nothing was drawn, since its rectangle arrives
    // here as 0 by 0.
    if (t.Back == 0 || t.Screen == 0 || width <= 0 || height <= 0) return;
    BitBlt(t.Screen, x, y, width, height, t.Back, x, y, SRCCOPY);
}

void ShowDrawnRect(int x, int y, int width, int height) {
    if (ScreenUpdates().DeferRedraw)
        AddDirtyRect(x, y, width, height);
    else
        CopyRectToScreen(x, y, width, height);
}

void RestoreBackgroundRect(int x, int y, int width, int height) {
    TableDrawTargets& t = TableTargets();
    if (t.BackSurface && t.BackSurface->ForeColor() != static_cast<ColorRef>(game.LineColor))
        t.BackSurface->SetForeColor(static_cast<ColorRef>(game.LineColor));
    const GdiHandle back = t.Back;
    if (back == 0) return;
    // Both clean pictures start at their own 0, so the copy from the piece beyond the split
    // subtracts it. With a split of 300, y = 280 and height 50, rows 280 to 299 come from the
    // first piece and 30 rows from row 0 of the second. A rectangle wholly on one side gives the
    // other copy a size of zero or less, which is skipped.
    const int s = TablePaint().BackgroundSplit;
    const GdiHandle first = game.TableBackgroundDC;
    const GdiHandle second = TablePaint().thetable.hDC();
    switch (game.CurrentDealerSide) {
    case DealerSide::Top: {
        const int h1 = y + height > s ? s - y : height;
        if (h1 > 0) BitBlt(back, x, y, width, h1, first, x, y, SRCCOPY);
        const int y2 = y < s ? s : y;
        const int h2 = y < s ? y + height - s : height;
        if (h2 > 0) BitBlt(back, x, y2, width, h2, second, x, y2 - s, SRCCOPY);
        break;
    }
    case DealerSide::Left:
    case DealerSide::Right: {
        // The first piece is the one on the dealer's side, so the two pictures swap places when
        // the dealer sits at the right.
        const bool left = game.CurrentDealerSide == DealerSide::Left;
        const GdiHandle before = left ? first : second;
        const GdiHandle after = left ? second : first;
        const int w1 = x + width > s ? s - x : width;
        if (w1 > 0) BitBlt(back, x, y, w1, height, before, x, y, SRCCOPY);
        const int x2 = x < s ? s : x;
        const int w2 = x < s ? x + width - s : width;
        if (w2 > 0) BitBlt(back, x2, y, w2, height, after, x2 - s, y, SRCCOPY);
        break;
    }
    }
}

void RestoreBackgroundClipped(GdiHandle /*dc*/, int x, int y, int width, int height) {
    if (x == 9999) return;
    RestoreBackgroundRect(x, y, width, height);
}

void EraseRect(int x, int y, int width, int height) {
    ScreenUpdateState& s = ScreenUpdates();
    // Stored even when the height is 0, so that a later FlushErasedRect shows nothing instead of
    // an older rectangle.
    s.ErasedX = x;
    s.ErasedY = y;
    s.ErasedWidth = width;
    s.ErasedHeight = height;
    if (height == 0) return;
    RestoreBackgroundRect(x, y, width, height);
}

void EraseRectAndShow(int x, int y, int width, int height) {
    EraseRect(x, y, width, height);
    if (height == 0) return;
    // On a table 600 high, y = 580 with height 40 shows 20 rows. The copy goes straight to the
    // screen, even during a deferral.
    const int shown = y + height > game.TableHeight ? game.TableHeight - y : height;
    CopyRectToScreen(x, y, width, shown);
}

void FlushErasedRect() {
    const ScreenUpdateState& s = ScreenUpdates();
    if (s.ErasedHeight == 0) return;
    ShowDrawnRect(s.ErasedX, s.ErasedY, s.ErasedWidth, s.ErasedHeight);
}

void ExtendRegionRect(int region, int x, int y, int width, int height) {
    if (region < 0 || region > 8) return;
    auto& r = game.SeatDirtyRect[static_cast<std::size_t>(region)];
    // The four values are edges (left, top, right, bottom), not sizes; RegionRectangle turns them
    // into a width and height.
    r[0] = std::min(r[0], x);
    r[1] = std::min(r[1], y);
    r[2] = std::max(r[2], x + width);
    r[3] = std::max(r[3], y + height);
}

RegionRect RegionRectangle(int region) {
    if (region < 0 || region > 8) return {};
    const auto& r = game.SeatDirtyRect[static_cast<std::size_t>(region)];
    if (r[0] >= 9999) return {};
    return {r[0], r[1], r[2] - r[0], r[3] - r[1]};
}

void RestoreRegion(int region) {
    const RegionRect r = RegionRectangle(region);
    RestoreBackgroundClipped(TableTargets().Back, r.X, r.Y, r.Width, r.Height);
    // The rack chips must follow the background, which has just covered them. Only the back buffer
    // has been restored at this point; showing it is left to the caller.
    if (r.X != 9999) RedrawRackStacksIn(QRect(r.X, r.Y, r.Width, r.Height));
}

void StretchHalfSizeBuffer(GdiHandle dc) {
    if (!game.HalfSizePaintingPending) return;
    // Lowered before the option and width tests, so the request is used up even when no stretch
    // follows.
    game.HalfSizePaintingPending = false;
    if (!GetOption(OptHalfSizeBuffer) || game.TableWidth == 640) return;
    // The painting lies in the top-left quarter, at half the table's measures; it is taken aside first, since
    // the stretch writes over it.
    const int w = game.TableWidth, h = game.TableHeight;
    const int halfW = static_cast<int>(RoundHalfEven(w / 2.0)), halfH = static_cast<int>(RoundHalfEven(h / 2.0));
    Picture half(halfW, halfH);
    BitBlt(half.hDC(), 0, 0, halfW, halfH, dc, 0, 0, SRCCOPY);
    StretchBlt(dc, 0, 0, w, h, half.hDC(), 0, 0, halfW, halfH, SRCCOPY);
}

void BeginDeferredRedraw() {
    ScreenUpdateState& s = ScreenUpdates();
    // Deferrals do not nest: a second begin drops what was collected so far, and the first flush
    // ends the deferral for everyone.
    s.DeferRedraw = true;
    s.DirtyLeft = s.DirtyTop = s.DirtyRight = s.DirtyBottom = 0;
}

void FlushDeferredRedraw() {
    ScreenUpdateState& s = ScreenUpdates();
    s.DeferRedraw = false;
    CopyRectToScreen(s.DirtyLeft, s.DirtyTop, s.DirtyRight - s.DirtyLeft, s.DirtyBottom - s.DirtyTop);
}

void RememberScreenRect(int x, int y, int width, int height) {
    ScreenUpdateState& s = ScreenUpdates();
    s.ErasedX = x;
    s.ErasedY = y;
    s.ErasedWidth = width;
    s.ErasedHeight = height;
}

void WaitAnimationStep(float seconds) {
    const qint64 deadline = DeadlineAfter(seconds);
    // Handlers run inside this wait and may change the game state, so callers should not rely on
    // values read before it. If the deadline has already passed and nothing is held, the body is
    // skipped and no events run.
    while (!DeadlinePassed(deadline) || game.WaitState == DecisionWaitState::Hold) {
        WaitForEventsUntil(deadline);
    }
}

void BlitToCardArea(int x, int y, int width, int height, GdiHandle sourceDC, int sourceX, int sourceY,
                    RasterOp rop) {
    BitBlt(CardArtPictures().cardarea.hDC(), x, y, width, height, sourceDC, sourceX, sourceY, rop);
}

void BlitToCardAreaRotated(int x, int y, int width, int height, GdiHandle sourceDC, int sourceX, int sourceY,
                           RasterOp rop) {
    int t = sourceX;
    // Pieces of exactly this width are read in reverse order along the turned strip: with a glyph
    // width of 10, sourceX 0 becomes 122 and 120 becomes 2.
    if (width == game.RankGlyphWidth - 1) t = 12 * game.RankGlyphWidth - sourceX + 2;
    // A quarter turn to the left: the upright card's top becomes the left side, and width and
    // height trade places. With a card width of 70, a 12 by 15 piece at (5, 10) lands at (10, 53),
    // 15 wide and 12 high. The source coordinates are swapped in the same way.
    BitBlt(CardArtPictures().cardarea.hDC(), y, game.CardWidth - x - width, height, width, sourceDC,
           sourceY + game.TurnedMarksLeft, t, rop);
}

void BlitToBackBuffer(int x, int y, int width, int height, GdiHandle sourceDC, int sourceX, int sourceY,
                      RasterOp rop) {
    if (game.SkipBackBufferBlits) return;
    BitBlt(TableTargets().Back, x, y, width, height, sourceDC, sourceX, sourceY, rop);
}

}  // namespace dmbj
