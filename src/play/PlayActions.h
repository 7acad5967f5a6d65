#pragma once
// The user's decisions on a hand and the routines every decision ends in.
#include <QString>

#include "platform/Currency.h"

namespace dmbj {

// Click handlers of the play buttons (also reached from keys, gestures, tools and "play for me").
void CmdHitClick();
void CmdStandClick();
void CmdDoubleClick();
void CmdSplitClick();
void CmdSurrenderClick();
// The Foul button: corrects a pending dealer error or says there was none.
void CmdErrorClick();
// A click on the status box while insurance is offered insures the user's spots.
void StatboxClick();
// Whether a user spot (hand 6..47) may take insurance, the one test of every way to insure: a main bet, no insurance
// yet, its first card dealt, and not surrendered (early, while the insurance is offered); the Bust Out bet, offered
// through the same controls, a surrendered spot may take too.
bool MayTakeInsurance(int spot);
// The insurance a user spot (hand 6..47) takes: its main bet (with the second and third Multi-Action boxes when
// `firstSpot`), halved unless a bust-out bet is offered, less 0.25 when that leaves a quarter. Every spot keeps
// money, so an odd bet is insured for exactly half (a bet of 5 for 2.50, of 7 for 3.50).
Currency InsuranceStakeFor(int spot, bool firstSpot);
// Right (2) and middle (4) mouse buttons' configurable actions; the status box's mouse-up handler.
void RunMouseButtonAction(int button);
void StatboxMouseUp(int button, int shift, int x, int y);

// Deals the next card to CurrentHand at NextCardSlot and handles what it does (bust, card limit, buttons).
void HitCurrentHand();
// Ends the user's decisions on CurrentHand and resumes the walk of the hands.
void FinishHandDecision();
// Asks before an odd play; true when the user answered No.
bool ConfirmOddPlay(const QString& action);
// Surrenders the hand at once or marks it for the settlement at the round's end.
void SurrenderHand(int spot);
// The early surrender of a user spot while insurance is offered (the play already judged): its row begins, the
// hand is given up, and the offer's wait goes on (with players taking turns, the player's turn ends).
void EarlySurrenderAtOffer(int spot);

// While insurance is offered, what the user whose decision the offer waits for (the user's spots; with players
// taking turns, the spot of the player whose turn it is) may still do there: insure a spot, or give one up early.
// The strip's Insure and Surrender tools stand lit at the offer only while these hold.
bool InsuranceLeftAtOffer();
bool SurrenderLeftAtOffer();

}  // namespace dmbj
