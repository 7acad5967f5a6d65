#pragma once
// Settlement of one hand and of its side bets.
#include <QString>

namespace dmbj {

// Settles one hand with its outcome (" 21 ", " Win ", " Bonus ", " Push ", " Lose ", " Bust ", " Surrender ")
// or takes its cards off the table ("sweep"). The outcome becomes " Bonus " when a bonus rule pays.
void SettleHand(QString& outcome, int hand);
void SettleHand(const char* outcome, int hand);
// Insurance of CurrentHand at the round's end.
void SettleInsuranceBet();
// A hand the dealer beats, with its insurance; settleMain non-zero also takes and settles the main bet.
void SettleLosingHand(int settleMain);
// The sevens side bet (first side-bet circle) of CurrentHand; the first call that finds a stake settles it.
void SettleSevensSideBet();
// The bonus rules of the player's bonus record: adds to the hand's bonus column, outcome becomes " Bonus ".
void ApplyBonusRules(QString& outcome, int hand);

}  // namespace dmbj
