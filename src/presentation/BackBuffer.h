#pragma once
// The table's back buffer and its screen updates.
//
// Everything on the table is drawn into the back buffer `theback` (TableTargets().Back) and reaches the visible
// table (TableTargets().Screen) only by copies of changed rectangles. The empty table is kept as two clean
// pieces cut at `BackgroundSplit` (graphics slot 6 and `thetable`, see builder/TablePainting.h); erasing means
// copying the clean table back. While nothing is attached every handle is 0: the rectangles are kept and the
// copies draw nothing.
//
// Drawing protocol: draw into the back buffer only; widen the seat's region rectangle (ExtendRegionRect) for
// what must go at the end of the round; show the rectangle with ShowDrawnRect (collected while deferred, else
// copied at once); remove with EraseRect + redraw + FlushErasedRect, or EraseRectAndShow.
#include <array>

#include "platform/Gdi.h"

namespace dmbj {

// Screen-update state, one for the program, used on the window event thread only. Deferral is one flag.
struct ScreenUpdateState {
    bool DeferRedraw = false;
    // The dirty rectangle (right and bottom exclusive); empty while DirtyRight is 0.
    int DirtyLeft = 0, DirtyTop = 0, DirtyRight = 0, DirtyBottom = 0;
    // The rectangle last erased or remembered; a height of 0 shows nothing.
    int ErasedX = 0, ErasedY = 0, ErasedWidth = 0, ErasedHeight = 0;
};
ScreenUpdateState& ScreenUpdates();
// Back to the start values (the table window's load; tests).
void ResetScreenUpdates();

// The top of each seat's insurance stack (seat 1..7) as the spot-bet drawing last drew it, table pixels; 0 while
// nothing was drawn. The redraw of a hand stretches its copy up to it.
std::array<int, 8>& SeatStackTopY();

// True while the table window has attached its back buffer and screen: drawings happen.
bool TableGraphicsAttached();

// Adds a rectangle to the dirty rectangle.
void AddDirtyRect(int x, int y, int width, int height);
// Copies a rectangle of the back buffer to the same place on the screen.
void CopyRectToScreen(int x, int y, int width, int height);
// Shows a drawn rectangle: added to the dirty rectangle while copies are deferred, else copied at once.
void ShowDrawnRect(int x, int y, int width, int height);
// Copies the clean table of the rectangle into the back buffer (at most two copies, one per clean piece) and
// sets the back buffer's drawing colour back to LineColor.
void RestoreBackgroundRect(int x, int y, int width, int height);
// As RestoreBackgroundRect; x = 9999 (a clear region) does nothing. `dc` is the back buffer's DC.
void RestoreBackgroundClipped(GdiHandle dc, int x, int y, int width, int height);
// Remembers the rectangle and restores its clean table in the back buffer (nothing for height 0).
void EraseRect(int x, int y, int width, int height);
// As EraseRect, then copies the erased area (clipped at the table's bottom) to the screen at once.
void EraseRectAndShow(int x, int y, int width, int height);
// Shows the remembered rectangle, honouring the deferral.
void FlushErasedRect();
// Widens the rectangle of table region 0..8 (0 the dealer, 1..7 the seats, 8 the cut card).
void ExtendRegionRect(int region, int x, int y, int width, int height);
// The region rectangle as (x, y, width, height) for a restore, or x = 9999 when the region is clear.
struct RegionRect {
    int X = 9999, Y = 0, Width = 0, Height = 0;
};
RegionRect RegionRectangle(int region);
// Restores a region from the clean table in the back buffer (nothing for a clear region); the rack's chips it
// reached are drawn again.
void RestoreRegion(int region);
// A half-size build paints the table at half its measures into the top-left quarter of the back buffer; this
// stretches that painting over the whole table in the picture of `dc` (the back buffer), once per build: the
// build calls it before it keeps the clean table, so a later call finds nothing to stretch.
void StretchHalfSizeBuffer(GdiHandle dc);

// Starts collecting screen copies: the dirty rectangle is emptied.
void BeginDeferredRedraw();
// Ends the deferral and copies the dirty rectangle to the screen (the rectangle is kept).
void FlushDeferredRedraw();
// Stores a rectangle as the remembered one without drawing.
void RememberScreenRect(int x, int y, int width, int height);

// The pause between two frames of a card flight: waits on the monotonic clock and lets window events run
// while it waits; while chips are carried or an amount is typed (WaitState Hold) it does not end.
void WaitAnimationStep(float seconds);

// Picture copies of the card drawing.
// Into the card work picture `cardarea`.
void BlitToCardArea(int x, int y, int width, int height, GdiHandle sourceDC, int sourceX, int sourceY, RasterOp rop);
// A piece given in the coordinates of an upright card, drawn into a crosswise card in `cardarea` from the turned
// copies of the card art (which lie TurnedMarksLeft further right in the mark picture).
void BlitToCardAreaRotated(int x, int y, int width, int height, GdiHandle sourceDC, int sourceX, int sourceY,
                           RasterOp rop);
// Into the back buffer; nothing while SkipBackBufferBlits is set (the burn cards).
void BlitToBackBuffer(int x, int y, int width, int height, GdiHandle sourceDC, int sourceX, int sourceY, RasterOp rop);

}  // namespace dmbj
