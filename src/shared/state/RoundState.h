#pragma once
// Values of the deal phase that the rest of the round reads: the rotating first seat, the count snapshot,
// the round's recorded bets and the judgement of the bet.
#include <array>

#include "platform/Currency.h"

namespace dmbj::state {

struct RoundState {
    int FirstDealSpot = 0;        // rotating first seat of tournament deals
    int RotationWrapped = 0;      // the deal has wrapped round in a rotated tournament order
    int UserHandTurn = 1;         // which of the user's hands the insurance decisions have reached
    int TrueCountAtDeal = 0;
    int RunningCountAtDeal = 0;
    bool StatPopupShown = false;
    bool CountPeekShown = false;
    bool HoverPopupShown = false;

    // Bet records of the deal.
    std::array<Currency, 8> SeatLastBet{};  // last main bet of seats 1..7
    std::array<Currency, 41> LastBets{};    // the user's bets of the last dealt round

    // Judgement of the bet against the betting strategy.
    int BetUnitsPlaced = 0;
    long long BetChoiceInUse = 0;
    long long BetRampColumn = 0;
    int BetCountRow = 0;
    int BetCountPivot = 0;
    int BetTrueCountPivot = 0;
    int DealCardNumber = 0;
    long long RecommendedBet = 0;
};

}  // namespace dmbj::state
