#pragma once
// What the round engine's files share: the option numbers they read and the player-record access.
#include "pending/Pending.h"
#include "shared/Cards.h"
#include "shared/GameState.h"

namespace dmbj {

// The player's settings as the round reads them.
inline PendingPlayer& Rec() { return pendingPlayer; }

inline bool InTournament() { return Rec().PlayMode != static_cast<int>(GameMode::Normal); }

// Option numbers read by the round engine and the table presentation.
namespace opt {
constexpr int BurnCardEachRound = 5;
constexpr int CardsFaceDown = 7;
constexpr int ShowBurnCards = 8;
constexpr int OverUnder13 = 11;
constexpr int DealerCardsBothUp = 14;
constexpr int EarlySurrender = 16;
constexpr int DealerPeeksOnTen = 17;
constexpr int DealerPeeksOnAce = 18;
constexpr int Player21PushesDealerBlackjack = 19;
constexpr int Insurance = 20;
constexpr int NoHoleCard = 23;
constexpr int InsureBlackjackOnly = 25;
constexpr int DoubleMinimumTwoHands = 35;
constexpr int MultiAction = 38;
constexpr int RoyalMatch = 39;
constexpr int SevensSideBet = 55;
constexpr int RedBlackSideBet = 56;
constexpr int DealerShowsHoleOnTen = 63;
constexpr int SevenAndAHalf = 64;
constexpr int MultiActionTwoBets = 66;
constexpr int MultiActionThreeBets = 67;
constexpr int SideBetOverMain = 70;
constexpr int OverUnderCount = 75;
constexpr int Under13AcesPay7To1 = 76;
constexpr int RoyalMatchAltPayoff = 84;
constexpr int DealerExposesSecondCard = 88;
constexpr int BlackjackSideBet = 97;
constexpr int SoundOn = 100;
constexpr int KeepLogs = 101;
constexpr int PlayersComeAndGo = 105;
constexpr int DealerDoesntWait = 110;
constexpr int DealerErrorsOn = 111;
constexpr int NoDealWithoutBet = 114;
constexpr int PeekHoleCardOnCheck = 117;
constexpr int FlashHoleCard = 118;
constexpr int ShowPercentCorrect = 119;
constexpr int TeamPlay = 120;
constexpr int Wonging = 121;
constexpr int ChooseCards = 122;
constexpr int CheckBets = 125;
constexpr int ShowCountsAfterDeal = 127;
constexpr int OneSeatOnly = 128;
constexpr int KeepFirstHandVisible = 129;
constexpr int SimpleDealerCards = 130;
constexpr int TurnTones = 137;
constexpr int TurnSign = 138;
constexpr int StopDealOnBetError = 140;
constexpr int NoCutCardWarning = 141;
constexpr int VaryPenetration = 143;
constexpr int HeadsUp = 150;
constexpr int AnimateDealerCards = 152;
constexpr int PeekNeighbourBefore = 160;
constexpr int PeekNeighbourAfter = 161;
constexpr int PauseAfterShuffle = 163;
constexpr int WaveSounds = 166;
constexpr int RandomNeighbourPeeks = 167;
constexpr int RoundRandomNeighbourPeeks = 168;
constexpr int AnimateChips = 177;
constexpr int Lifelike = 184;
constexpr int DealerErrorInsurance = 188;
constexpr int DealerErrorBlackjack = 189;
constexpr int DealerErrorWinNotPaid = 190;
constexpr int DealerErrorBustsGoodHand = 191;
constexpr int ManyCardHands = 195;
}  // namespace opt

}  // namespace dmbj
