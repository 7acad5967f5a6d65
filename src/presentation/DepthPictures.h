#pragma once
// The two shuffle-tracking depth pictures `PicST(0)` (the shoe, left edge) and `PicST(1)` (the discard tray,
// right edge): 17 pixels wide and 52 rows per deck plus 16 high. The shuffle clears them; while the shoe is dealt
// in order each card leaves a tick on the tray picture at its depth in the shoe. They are the table window's
// picture boxes (pictures of their own while no table window is loaded); the table format places them.
#include "platform/PictureSurface.h"

namespace dmbj {

// Depth picture 0 or 1 (any other index gives picture 1).
PictureSurface& DepthPicture(int index);
// Sizes both pictures for the decks in play and clears them to white.
void ClearDepthPictures();
// The tick of the card about to be dealt (CardsDealt before it is counted): a black line 15 pixels long (17 when
// the tick-length setting is off) at the card's depth.
void DrawDepthTick();

}  // namespace dmbj
