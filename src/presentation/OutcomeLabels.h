#pragma once
// The outcome label laid on a settled hand's cards (" Push ", " Bust ", " 21 ", " Lose ", " Win ", " Bonus ").
#include <QString>

namespace dmbj {

// Chooses the outcome's picture, places it on the hand's cards by the seat's card layout, draws it into the back
// buffer and onto the screen and remembers the place (OutcomeLabelX 0: none drawn). A surrender, an empty
// outcome or hidden hand signs draw nothing.
void DrawOutcomeLabel(const QString& outcome, int hand);

// Lays the label last drawn again at its place, after the hand's cards were redrawn.
void RelayOutcomeLabel();

}  // namespace dmbj
