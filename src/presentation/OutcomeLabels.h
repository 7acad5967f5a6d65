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

// Every hand's label lying on the table is remembered until the hand leaves the table or the table is cleared:
// lays the label of hand 0..48 again, after its cards were drawn again (nothing when it has none).
void RelayHandOutcomeLabel(int hand);
// The hand's label (-1: every hand's) is no longer on the table.
void ForgetOutcomeLabel(int hand);

}  // namespace dmbj
