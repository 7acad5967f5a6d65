#pragma once
// The table window's graphics around a build: showing the built table, maximising on a small screen and freeing
// the large pictures before a rebuild. Each does nothing to a window that does not exist.

namespace dmbj {

// After a build: the table picture takes the table's size and shows the back buffer (nothing without a window).
void ShowBuiltTable();

// Maximises the table window when the largest table is chosen on a screen at most 1024 pixels wide and the task
// bar is to be hidden.
void MaximizeTableOnSmallScreen();
// Whether a screen of that many pixels across asks for it (with the option and the largest size).
bool TableWantsMaximizing(double screenWidthPixels);

// Frees the memory of the large pictures before a rebuild: the back buffer and the card set's pictures shrink to
// 100 x 100 pixels and are cleared, the clean-table piece `thetable` too.
void ShrinkPictureBuffers();

}  // namespace dmbj
