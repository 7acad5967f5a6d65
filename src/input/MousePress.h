#pragma once
// The mouse press on the table: closes the popups a hover or a peek left open, then, for the left button, picks
// chips up from the rack, lifts a bet off one of the user's spots, takes the automatic amount of a double, a split
// or insurance into the hand, or starts the gesture box that the release reads.

namespace dmbj {

// The table window's press handler: button 1 left, 2 right, 4 middle; shift 1 Shift, 2 Ctrl, 4 Alt; x, y in
// table pixels.
void TableMouseDown(int button, int shift, float x, float y);

// Whether (x, y) lies in the part of the table where a press reaches the chip rack.
bool InRackPressZone(float x, float y);

}  // namespace dmbj
