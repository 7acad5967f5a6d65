#pragma once
// Values of the deal phase that the rest of the round reads: the dealer's up card, where play starts, the
// dealer's Blackjack, the count snapshot and the round's recorded bets.
#include <QString>
#include <array>

#include "platform/Currency.h"

namespace dmbj::state {

struct RoundState {
    int DealerUpCard = 0;                  // value 1..10 of the dealer's up card
    int FirstPlayHand = 6;                 // the first hand the walk of the hands visits
    int FirstDealSpot = 0;                 // rotating first seat of tournament deals
    int CurrentSeat = 0;                   // seat being dealt to
    int RotationWrapped = 0;               // the deal (or walk) has wrapped round in a rotated tournament order
    int WalkLastHand = 47;                 // last hand index the walk of the hands goes to
    bool DealerBlackjackShown = false;     // the peek found the dealer's Blackjack
    bool DealerBlackjackPossible = false;  // no peek was made and a dealer Blackjack is still possible
    bool DealerHasBlackjack = false;
    int UserHandTurn = 1;                  // which of the user's hands the insurance decisions have reached
    int TrueCountAtDeal = 0;
    int RunningCountAtDeal = 0;
    bool StatPopupShown = false;
    bool CountPeekShown = false;
    bool HoverPopupShown = false;
    int DealerHandBeingPlayed = 0;
    bool SettlementBegun = false;
    std::array<int, 8> SeatSplitCount{};   // per seat 1..7
    std::array<bool, 8> SeatSurrendered{}; // per seat 1..7
    std::array<std::array<bool, 4>, 8> BoxSurrendered{};  // per seat 1..7 and box 1..3
    std::array<bool, 49> HandDoubledSideways{};

    // Bet records of the deal.
    std::array<Currency, 8> SeatLastBet{};         // last main bet of seats 1..7
    std::array<Currency, 41> LastBets{};           // the user's bets of the last dealt round
    std::array<Currency, 7> SpotMoneyAfterRound{}; // money on the user's spots 1..7 after their last settled hand

    // Judgement of the bet against the betting strategy.
    int BetUnitsPlaced = 0;
    int BetChoiceInUse = 0;
    long long BetRampColumn = 0;
    int BetCountRow = 0;
    int BetCountPivot = 0;
    int BetTrueCountPivot = 0;
    int DealCardNumber = 0;
    long long RecommendedBet = 0;
    int PercentBetsCorrectShown = 100;
    long BetDecisionCount = 0;
    long BetErrorCount = 0;

    // Dealer errors.
    float DealerErrorRate = 0.5f;
    int DealerErrorHand = 0;
    QString DealerErrorName;
    long DealerErrorLogId = 0;
};

}  // namespace dmbj::state
