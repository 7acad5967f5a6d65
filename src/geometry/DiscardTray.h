#pragma once
// The classic tables' shoe and tray: the discard tray frame standing on the table's bottom edge, the stack of
// discarded cards in it and the shoe gauge in the control strip. Mode 3 draws into the back buffer only; any
// other mode draws into the back buffer and onto the screen.

namespace dmbj {

// The tray's place and size for the table scale and dealer side (`ShoeArtTop`, `ShoeArtWidth`, `ShoeArtX`), as
// the control layout sets them.
void SetDiscardTrayGeometry();

// The number n of the tray picture "set<n>d.bmp" for the table size: 0, 1, 2, 2, 2, 2.
int TrayPictureNumber();

// Draws the empty tray frame, loading the tray picture when none is held.
void DrawDiscardTrayFrame(int mode);
// The quick start wizard's copy of the frame drawing.
void RedrawDiscardTrayFrame(int mode);

// Draws the stack of `discards` cards into the frame drawn last.
void DrawDiscardStack(int discards, int mode);

// Draws the shoe gauge of the control strip.
void DrawShoeGauge();

}  // namespace dmbj
