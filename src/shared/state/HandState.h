#pragma once
#include <array>

#include "shared/Codes.h"

namespace dmbj::state {

constexpr int HandCount = 49;  // hand = seat * 6 + k; hand 0 the dealer, seats 1..7 use 6..47

struct HandState {
    std::array<SpotState, HandCount> HandOwner{};
    int CurrentHand = 0;
    int UserSpot1 = 0, UserSpot2 = 0, UserSpot3 = 0, UserSpot4 = 0, UserSpot5 = 0, UserSpot6 = 0, UserSpot7 = 0;

    int CurrentSeat = 0;     // CurrentHand / 6
    int FirstPlayHand = 6;   // first hand of the round; the walk stands at its start at FirstPlayHand - 1
    int NextCardSlot = 0;    // slot of the current hand's next card
    // Totals of the current player hand and of the dealer hand, written only by ComputeHandTotals.
    int HandTotal = 0;
    int HandHardTotal = 0;
    int DealerTotal = 0;
    int DealerHardTotal = 0;
    int TargetTotal = 21;    // bust line: 21, or 15 half points in the seven-and-a-half game
    int DealerUpCard = 0;    // value 1..10 of the dealer's up card
    bool DealerHasBlackjack = false;
    std::array<int, HandCount> HandDoubledSideways{};  // 1: the hand's double card lies crosswise

    // Values of the round in play (the deal phase resets them before the walk of the hands starts).
    int SplitCount = 0;                       // splits made at the seat being played
    std::array<int, 8> SeatSplitCount{};      // splits made at each seat this round
    // A surrender belongs to the hand that made it (seat x 6 + k): a seat's other hands play on beside it.
    std::array<bool, HandCount> HandSurrendered{};
    std::array<std::array<bool, 4>, HandCount> BoxSurrenderPending{};  // (hand, box 1..3)
    bool SettlingRedraw = false;              // the removal of a settled hand redraws its seat's chips
    bool DealerBlackjackShown = false;
    bool DealerShowsAceOrTen = false;         // a dealer blackjack is still possible (no peek)
    int SettlingDealerHand = 0;               // dealer hand 1..3 being played and settled; 0 outside
    bool FinalSettlementRunning = false;      // from the outcome stage to the next deal
    int LastWalkHand = 47;
    int WalkWrapped = 0;
    bool HitInProgress = false;               // re-entrance guard of HitCurrentHand
    std::array<int, 3> FirstThreeCodes{};
};

}  // namespace dmbj::state
