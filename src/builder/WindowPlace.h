#pragma once
// The table window around the built table: its client area and picture fitted to the table and the window
// centred on the screen (maximising and the shrinking of the picture buffers are in geometry/TableGraphics.h).
namespace dmbj {

class Form;

// The table window while it is loaded; nullptr otherwise (nothing is created).
Form* LoadedTableWindow();

// Fits the window's client area and its table picture to the table.
void StretchTableScreen();
// Centres the table window on the screen less a band of 20 pixels at the bottom, unless it is maximised.
void CenterTableWindow();

}  // namespace dmbj
