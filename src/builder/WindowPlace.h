#pragma once
// The table window around the built table: the on-screen picture stretched over the window, the window centred
// on the screen or maximised on a small one, and the large picture buffers shrunk before a rebuild.
namespace dmbj {

class Form;

// The table window while it is loaded; nullptr otherwise (nothing is created).
Form* LoadedTableWindow();

// Stretches the on-screen table picture over the whole window (its outer size in pixels).
void StretchTableScreen();
// Centres the table window on the screen less a band of 20 pixels at the bottom, unless it is maximised.
void CenterTableWindow();
// Whether the table wants the whole of a screen `screenWidthTwips` wide: the task bar is hidden, the table has
// the largest size the screen holds and the screen is narrower than 1025 pixels.
bool TableWantsMaximizing(double screenWidthTwips);
// Maximises the table window when the table wants the whole screen; otherwise changes nothing.
void MaximizeTableOnSmallScreen();
// Frees the memory of the large pictures before a rebuild: the clean table piece, the back buffer and the card
// set's court and tray pictures become 100 x 100 pixels and the flip area 10 x 10, cleared, and the tray
// picture is loaded afresh at its next drawing.
void ShrinkPictureBuffers();
// The back buffer is drawn at the table's own size by the time the table is shown, so there is nothing to stretch.
void StretchHalfSizeBuffer();

}  // namespace dmbj
