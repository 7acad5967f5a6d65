#pragma once
// The settings the build makes after the clean-table copies: the striped backdrop behind the control strip (in
// the back buffer only), the flip area's size and the four masks of the Lifelike shoe and discard tray.
#include <QString>

namespace dmbj {

class PictureSurface;

// The control strip as the backdrop reads it: its left edge and outer width in the window, its inner height.
struct StripBox {
    double left = 0;
    double width = 0;
    double innerHeight = 0;
};
StripBox CurrentStripBox();

// A white box behind the strip, with black upright lines one pixel right of its left edge and every second
// pixel after it.
void PaintStripBackdrop(PictureSurface& back, const StripBox& strip);

// The line width, the backdrop (or the strip hidden on a Lifelike table), the flip area and the card motion.
void PlaceStripBackdropAndMasks();

// The file of mask k (0 shoe, 1 shoe picture, 2 tray, 3 tray picture) for the table size.
QString StripMaskFile(int k, int tableSize);
// Loads mask k of the table size from the program folder into its holder; a file that cannot be read fails the
// step and leaves the holder's picture as it was.
void LoadStripMask(int k);

}  // namespace dmbj
