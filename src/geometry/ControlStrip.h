#pragma once
// The control strip `cmdcont`, the deal strip along the table's top edge: its art and the small card symbol at one
// end, or, at the moment the dealt cards reach the cut card, a mark in the symbol's place.
#include <QPoint>
#include <QRect>

namespace dmbj {

// Repaints the strip. At the cut depth (and only while no cut card is out, no shuffle is decided, the shoe is
// dealt to its cut card and the player wants the warning) it fills the mark and sets `NewShoeDue`.
void DrawControlStrip();

// The card symbol of the strip for a table size and dealer side: where it is taken from in the art picture (x),
// its size and its place in the strip, and the mark that replaces it. Empty rectangles at sizes without one.
struct StripSymbol {
    int SourceX = 0;
    QRect Place;  // the symbol in the strip
    QRect Mark;   // the filled mark, both corners included
};
StripSymbol ControlStripSymbol(int tableSize, bool dealerLeft);

// The number of cards dealt at which the cut card is reached.
int CutCardDepth();

// Gives the keyboard focus to the strip, where the table's keys are typed; without a table window, or while the
// strip cannot take it (hidden, disabled), the focus stays where it is.
void FocusControlStrip();

}  // namespace dmbj
