#pragma once
// Helpers and stages shared by the hand-play files; not for use outside src/play/.
#include <array>

#include "shared/Codes.h"
#include "platform/Clock.h"
#include "platform/Currency.h"
#include "platform/Dialogs.h"
#include "platform/Random.h"
#include "session/PlayLog.h"
#include "session/PlayerFile.h"
#include "session/SharedUtilities.h"
#include "shared/GameState.h"
#include "shared/UserSpots.h"
#include "strategy/CorrectPlay.h"
#include "strategy/Counting.h"
#include "strategy/PlayCheck.h"

namespace dmbj::play {

inline Currency& Money(int hand, int kind) {
    return game.MoneyTable[static_cast<std::size_t>(hand)][static_cast<std::size_t>(kind)];
}
inline int Value(int slot) {
    return (slot >= 0 && slot < state::CardSlotCount) ? game.CardValues[static_cast<std::size_t>(slot)] : 0;
}
inline int Code(int slot) {
    return (slot >= 0 && slot < state::CardSlotCount) ? game.TableCards[static_cast<std::size_t>(slot)] : 0;
}
// The play mode is the player record's (normal play 2, tournaments 0 and 1).
inline GameMode CurrentMode() { return static_cast<GameMode>(game.CurrentPlayer.PlayMode); }
inline bool IsNormalPlay() { return CurrentMode() == GameMode::Normal; }
inline SpotState Owner(int hand) { return game.HandOwner[static_cast<std::size_t>(hand)]; }
inline bool IsUserHand(int hand) {
    SpotState o = Owner(hand);
    return o == SpotState::Human || o == SpotState::HumanSplit;
}
inline bool IsComputerHand(int hand) {
    SpotState o = Owner(hand);
    return o == SpotState::Computer || o == SpotState::ComputerSplit;
}
// The first two cards from firstSlot are an ace and a ten-value card (in either order).
inline bool IsAceTen(int firstSlot) {
    int a = Value(firstSlot), b = Value(firstSlot + 1);
    return (a == 1 && b == 10) || (a == 10 && b == 1);
}
// A two-card ace and ten: the hand holds nothing in its third slot.
inline bool IsTwoCardAceTen(int firstSlot) { return IsAceTen(firstSlot) && Value(firstSlot + 2) == 0; }
// Most cards the hand has room for: the layout's limit where the builder set one, never more than its ten slots.
inline int HandRoom(int hand) {
    int limit = game.HandCardLimit[static_cast<std::size_t>(hand)];
    return (limit <= 0 || limit > 10) ? 10 : limit;
}
// The spots whose decisions the insurance offer waits for: the user's seven (0 where the user has none), or, with
// players taking turns, the spot of the player whose turn it is.
inline std::array<int, 7> OfferDecidingSpots() {
    if (game.HumanCount > 1) return {game.TurnPlayer * 6, 0, 0, 0, 0, 0, 0};
    return UserSpotList();
}
inline std::int32_t Whole(Currency c) { return static_cast<std::int32_t>(c.ToInteger()); }
inline std::int32_t Doubled(Currency c) { return static_cast<std::int32_t>(RoundHalfEven(c.ToDouble() * 2.0)); }

constexpr float White = 16777215.0f;

// DealerErrorLogId of an injected error whose hand has no play-log row yet: the hand's next row takes its place.
constexpr int PendingErrorRow = -1;

// Number of calls of PlayOutRound so far: a caller that sees it change knows a nested call took the walk on.
int WalkCalls();
// The stages after the walk: dealer's play with the outcome stage per dealer hand, then the round end.
void PlayDealerHands();
void SettleAgainstDealer();
void EndRound();
void EndTournamentHand();
// Computer players' play of hand h; true when a nested call of the walk has taken the round on.
bool PlayComputerHand(int hand);
// Insurance settled box by box. Outside Multi-Action a hand's insurance is settled whole. In Multi-Action the stake
// of the user's first spot covers its three boxes, and each box's share is the insurance it would take alone: half
// its stake (`BoxStakes`), trimmed (`TrimQuarter`), at most what is left of the stake; so boxes of one stake hold one
// share. Any other hand's stake covers its first box. The share of the box being settled (`SettlingDealerHand`):
Currency InsuranceShareOfBox(int hand);
// The share is lost, or won: it comes back with two to one on it as the box's winnings. The hand's row tells it
// ("L" or "W"; "N" for a box that holds no share).
void LoseInsuranceShare(int hand);
void WinInsuranceShare(int hand);
// At the round's end: what the shares left of a Multi-Action stake (the half dollar that halving two or three boxes of
// odd half dollars trims off their shares but not off the stake) goes back to the rack. The rows counted it as the
// player's money all along.
void PayBackInsuranceLeft();
// The blackjack payoff: the walk form (all three boxes) and the outcome form (the box being settled).
void PayNaturalWalkForm(int hand, bool userHand);
void PayNaturalOutcomeForm(int hand);
// Outcome label bookkeeping and the removal of a hand from the table.
void LayOutcomeLabel(const QString& outcome, int hand);
void RemoveHandFromTable(const QString& outcome, int hand);
// Completes a settled user hand's log entry and adds its rows.
void CompleteHandLogEntry(const QString& outcome, int hand);
void AddSeatMoneyLogRow();
// Moves a card with all its per-slot values from one slot to another, emptying the old slot.
void MoveCard(int from, int to);
// The Bust Out bets still on the user's spots when no dealer card settled them go back to the rack.
void ReturnUnsettledBustOutBets();

}  // namespace dmbj::play
