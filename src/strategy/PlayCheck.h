#pragma once
// The check of each play of the user against the correct-play engine, with its counters, the error panel
// and the play-correction gate.

namespace dmbj {

// The user's action is a PlayDecision (0 hit .. 4 surrender, 5 insure, 7 insurance declined), -1 to show the
// correct play as a suggestion, -2 to store it in CorrectPlay. Mode -1 counts the decision, 0 does not, -2 is
// the correction gate's check (counts, and sets CorrectionPending on an error).
void CheckPlayDecision(int action, int mode);

// Refuses a wrong play once when play correction is allowed: the caller returns while CorrectionPending is set.
void GatePlayCorrection(int action);

// The details button beside the error panel (also the error-explanation key).
void ErrorDetailsClick();

}  // namespace dmbj
