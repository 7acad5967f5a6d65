#pragma once
// Where the table's drawings go: the back buffer `theback`, the visible table picture `frmtableX` and the
// control strip `cmdcont`, as the table window attaches them. Until a window attaches them every handle is 0,
// and the drawings keep their bookkeeping while their copies draw nothing (a copy to handle 0 fails harmlessly).
#include <functional>

#include "platform/Gdi.h"

namespace dmbj {

class PictureSurface;

struct TableDrawTargets {
    GdiHandle Back = 0;    // `theback`
    GdiHandle Screen = 0;  // `frmtableX`; also the surface the graphics slots are made compatible with
    GdiHandle Strip = 0;   // the control strip `cmdcont`
    double StripScaleWidth = 0;   // the strip's inner size in its scale units (pixels)
    double StripScaleHeight = 0;
    double StripLeft = 0;         // its left edge in the table window, pixels
    std::function<void()> RefreshStrip;  // shows the strip's drawing on the screen
    // The back buffer's drawing surface (its pens, colours and fill, for circles and boxes); `Back` is its DC.
    PictureSurface* BackSurface = nullptr;
};

TableDrawTargets& TableTargets();

// Attaches a surface as the back buffer (`Back` and `BackSurface`); nullptr detaches it.
void AttachBackBuffer(PictureSurface* surface);

// A bitmap of the given size compatible with the table picture (0 when the platform refuses).
GdiHandle CreateTableBitmap(int width, int height);

}  // namespace dmbj
