#pragma once
// The chips carried at the pointer: the strip of the back buffer saved under them and their drawing.
#include "platform/PictureSurface.h"

namespace dmbj {

// The hidden picture `savearea` that holds the strip saved under the carried chips.
PictureSurface& ChipSaveArea();

// Draws the carried chips (DragAmount for an automatic amount or a lifted bet, DragChipCount chips of rack stack
// DragSource otherwise) with the pointer at (x, y): restores the strip saved under the last drawing, saves the
// one under the new place and copies both to the screen (nothing is copied on a carry's first drawing).
void DrawCarriedChips(float x, float y);

}  // namespace dmbj
