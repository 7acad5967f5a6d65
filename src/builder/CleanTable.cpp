// The empty table kept in two pieces cut at one line: the piece above (dealer at the top) or beside the cut in
// graphics slot 6, the other piece in `thetable`. The presentation restores rectangles of the clean felt from them.
#include <algorithm>

#include "builder/TablePainting.h"
#include "geometry/TablePictures.h"
#include "platform/GraphicsSlots.h"
#include "presentation/BackBuffer.h"
#include "shared/GameState.h"

namespace dmbj::build {

namespace {

// The cut by dealer side (top, left, right) and table size; 0 where the table has none (the split is kept).
constexpr int SplitTable[3][6] = {{358, 447, 573, 640, 700, 870}, {550, 687, 880, 0, 1080, 0},
                                  {90, 113, 144, 0, 175, 0}};

}  // namespace

void CopyCleanTable() {
    // The clean table is kept at the table's own measures, also after a half-size build.
    StretchHalfSizeBuffer(TableTargets().Back);
    FreeGraphicsSlot(game.DCBitmaps, game.SavedObjects, 6, game.TableBackgroundDC);
    const int side = static_cast<int>(game.CurrentDealerSide);
    if (side < 0 || side > 2) return;
    TablePaintState& paint = TablePaint();
    const int size = game.CurrentPlayer.TableSize;
    if (size >= 0 && size <= 5 && SplitTable[side][size] > 0) paint.BackgroundSplit = SplitTable[side][size];
    const int w = game.TableWidth, h = game.TableHeight, s = paint.BackgroundSplit;
    QRect first, second;
    switch (game.CurrentDealerSide) {
    case DealerSide::Top: first = QRect(0, 0, w, s), second = QRect(0, s, w, h - s); break;
    case DealerSide::Left: first = QRect(0, 0, s, h), second = QRect(s, 0, w - s, h); break;
    case DealerSide::Right: first = QRect(s, 0, w - s, h), second = QRect(0, 0, s, h); break;
    }
    game.DCBitmaps[6] = CreateTableBitmap(first.width(), first.height());
    game.TableBackgroundDC = CreateCompatibleDC(TableTargets().Screen);
    game.SavedObjects[6] = SelectObject(game.TableBackgroundDC, game.DCBitmaps[6]);
    paint.thetable.SetScaleMode(ScaleMode::Pixels);
    paint.thetable.SetPixelSize(std::max(0, second.width()), std::max(0, second.height()));
    const GdiHandle back = TableTargets().Back;
    BitBlt(game.TableBackgroundDC, 0, 0, first.width(), first.height(), back, first.x(), first.y(), SRCCOPY);
    BitBlt(paint.thetable.hDC(), 0, 0, paint.thetable.Width(), paint.thetable.Height(), back, second.x(), second.y(),
           SRCCOPY);
}

}  // namespace dmbj::build
