#pragma once
// The painting steps of the table build: the back buffer's pens and felt, the pictures, circles and rack bar of
// the tables with the dealer at the top, and the two clean-table pieces the presentation restores from. Each
// draws into the attached back buffer (TableTargets()); with none attached only the values are set.
#include <QRect>
#include <QString>
#include <functional>

#include "platform/PictureSurface.h"

namespace dmbj {

// What the painting leaves besides the back buffer's pixels.
struct TablePaintState {
    int TableWindowDrawWidth = 1;  // the table window's line width
    int BackgroundSplit = 0;       // the cut of the clean table: y with the dealer at the top, x at a side
    PictureSurface thetable;       // the clean piece below (top) or beside the cut (`frmt1`)
};
TablePaintState& TablePaint();

// Called with the destination rectangle (normalised) of every picture copied into the back buffer; tests watch
// it. An empty function stops the watching.
void SetBackBufferBlitWatch(std::function<void(const QRect&)> watch);

namespace build {

// The stretch mode of the back buffer and of the Lifelike shoe and tray holders.
void SetStretchModes();
// Line widths, fore colour and fill style of the back buffer, then its back colour: the felt, cleared.
void ClearFelt();
void PaintTopBackgroundPictures();
void PaintSeatCircles();
void PaintBottomEdgePictures();
// The pictures and circles of the tables with the dealer on the left and on the right.
void PaintLeftBackground();
void PaintRightBackground();
void DrawRackBar();
void CopyCleanTable();

// Loads a picture file of `folder` (its width variant first) into a holder; a file that cannot be read fails
// the step and leaves the holder as it was.
void LoadPictureOrFail(PictureSurface& holder, const QString& folder, const QString& name);
// Picture copies into the back buffer, watched as above.
void BlitToBack(int x, int y, int w, int h, GdiHandle src, int sx, int sy, RasterOp rop);
void StretchToBack(int x, int y, int w, int h, GdiHandle src, int sx, int sy, int sw, int sh, RasterOp rop);
// Copies the holder's picture into a temporary bitmap of slot 7, lets `draw` copy from its DC (with the picture's
// width and height) and frees the slot again.
void ThroughSlot7(PictureSurface& holder, const std::function<void(GdiHandle dc, int w, int h)>& draw);
// The table's width at its own size, also while a half-size build paints at half of it.
int FullSizeTableWidth();
// Copies a picture that the table shows at its own pixel size (a logo, a photograph): a half-size build draws it
// at half that size. The place is in the build's pixels.
void PictureToBack(int x, int y, int w, int h, GdiHandle src, int sx, int sy, RasterOp rop);
// The attached back buffer's size in pixels; the table's size while none is attached.
int BackBufferWidth();
int BackBufferHeight();
// A value kept in a 16-bit integer; one out of its range fails the step with "Overflow".
int Int16OrOverflow(double value);

}  // namespace build
}  // namespace dmbj
