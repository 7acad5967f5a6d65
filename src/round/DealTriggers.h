#pragma once

namespace dmbj {

// The table window's first activation: starts play (a new shoe and the betting phase in normal play, the
// tournament panel in a tournament). Later activations do nothing.
void ActivateTable();

// A click on the table: dismisses the opening message.
void TableClick();

// A double-click on the table deals, unless the pointer is over the chip rack.
void TableDoubleClick();

// The pointer over the deal strip (y in pixels of the strip): near its top the menu band shows.
void DealStripMouseMove(int button, int shift, float x, float y);

// The deal strip's mouse-up: deals, or remembers the request while the betting phase still runs.
void DealStripMouseUp(int button, int shift, float x, float y);

// Every other deal command: a left click on the deal strip.
void ClickControlStrip();

// The camouflage button: the coming deal is a camouflage bet.
void CamouflageClick();

// Runs the deal phase, or resumes the betting of several humans; at most three calls run inside each other,
// and deeper requests are repeated by the third-level call.
void ProceedToDeal();

}  // namespace dmbj
