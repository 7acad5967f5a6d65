#pragma once
// Where carried chips land: the insurance line, the tipping line, a side-bet circle, a betting box, or the hand in
// play (a double or a split by drop); and their glide back to the rack when nothing takes them.

namespace dmbj {

// The drop walk over the user's hands for chips of the carried source (-1 nothing, 0..6 a rack stack, 999 a
// lifted bet, -2 the automatic amount) released at (x, y). True when a hand took the release (a drop, a refusal
// that returned the chips, a double, a split or a surrender); false when the chips are still to be returned.
bool DropCarriedChips(int carried, int button, int shift, float x, float y);

// Glides the carried chips from (x, y) back to the rack, credits the bankroll and finishes the release.
void ReturnChipsToRack(int carried, int button, int shift, float x, float y);

}  // namespace dmbj
