#pragma once
// Pointer moves over the table: the menu band near the top edge between rounds, the carried chips and the gesture
// box, the hover popups; the table picture's own handlers that pass its events on, with the mouse-over peek.

namespace dmbj {

class TableForm;

// The table window's move handler (also called by the press at the start of a carry and by the glide back).
void TableMouseMove(int button, int shift, float x, float y);

// The table picture's move handler: the tool-hover reset and the mouse-over peek, then TableMouseMove.
void TablePictureMouseMove(int button, int shift, float x, float y);

// Connects the table picture's (and the deal strip's) mouse events to the table's handlers.
void WireMouseInput(TableForm& w);

}  // namespace dmbj
