#pragma once
// The deal phase: from the moment the last seat has bet and a deal is wanted to the hand-off to the walk of the
// hands. It runs as a sequence of stages; a stage that returns false ends the deal phase there, with the bets
// left on the table.

namespace dmbj {

void RunDealPhase();

// The next deal is the dealer's own (the betting time ran out) and not one a player asked for: with no bet of the
// player's where the table deals no round without one, the player is idle, and that deal judges nothing of his.
// A player's deal command takes the mark away; the deal phase uses it up.
void MarkDealersOwnDeal(bool own);

// Stages, in the order the deal phase runs them.
bool DealOpeningSteps();         // tidy the table, snapshot the counts, the tournament grace for a missing bet
void ShowMissedDealerError();    // the notice of a dealer error the user did not catch last round
void PrepareDealerCardPlaces();  // erase last round's cards, set the dealer's card places
void GatherSpotMoney();          // money left on each seat's spot and split hands becomes its main bets
// The player record's verdict counters as the deal finds them: the round, once dealt, stores its verdicts with its
// count and its money when it ends (`RoundBankrollPending`).
void KeepVerdictsBeforeDeal();
// The camouflage count and the judgement against the betting strategy; a deal that finds the player idle (the
// dealer's own deal, no bet, the table deals no round without one) counts nothing and shows no advice.
bool JudgeBet(bool playerIdle = false);
// A bet per hand (whole dollars) as the table takes it: between 0 and the table's minimum the minimum (twice the
// minimum for two or more hands where the table asks that), above the maximum the maximum; no bet stays no bet.
long long WithinTableLimits(long long perHand, int hands);
void RedrawUserSpots();          // lay out the user's bet spots afresh on realistic tables, redraw them
bool UserSpotsHoldABet();        // a main bet lies on one of the user's spots
bool RequireUserBet();           // " Player must bet " with the no-deal-without-bet option
void RecordRoundBets();          // last bets, session statistics, player record; the tournament's buttons greyed
void StartRound();               // per-round state reset; the round is in progress
bool CheckBets();                // table limits and side-bet rules; a refusal ends the deal
void JudgeOverUnder();           // the over/under side-bet judgement
bool DealFirstCards();           // new shoe, burn card, hand charge, two passes of cards
void SettleDealSideBets();       // side bets that the first two cards decide
void OfferInsurance();           // hand totals and the insurance offer
void DealerPeek();               // the dealer checks the hole card for Blackjack
void HandOff();                  // the walk of the hands takes over

// The tournament's Go and Stop buttons: greyed while a hand is dealt and played, and given back when a deal ends
// before its hand (a refused bet, the pause after a shuffle). Nothing in normal play.
void EnableTournamentButtons(bool enabled);

// Number of times the deal phase has started; a deal asked for while another is opening (`DealOpening`) starts
// none.
int DealPhaseRunCount();

// True from a deal command until its round is in progress (or the deal ended before): the bets are being judged
// and laid out, and the table is no longer between rounds.
bool DealOpening();

}  // namespace dmbj
