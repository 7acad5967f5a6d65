// Hit, stand, the odd-play question and the two routines every decision of hand play ends in.
#include "geometry/ControlStrip.h"
#include "platform/Currency.h"
#include "shared/Codes.h"
#include "presentation/BackBuffer.h"
#include "presentation/CardDrawing.h"
#include "presentation/StatusLine.h"
#include "round/Shoe.h"
#include "round/TournamentPanel.h"
#include "play/HandRules.h"
#include "play/PlayActions.h"
#include "play/PlayButtons.h"
#include "play/PlayInternal.h"
#include "play/Settlement.h"
#include "presentation/Sound.h"
#include "play/Walk.h"
#include "session/Options.h"

namespace dmbj {

using namespace play;

namespace {

// The hand has bust: its bets are taken and it is settled, unless it is insured or keeps busted bets.
void BustCurrentHand() {
    const int h = game.CurrentHand;
    SetPlayButtonState(PlayButton::Hit, 0);
    SetPlayButtonState(PlayButton::Split, 0);
    SetPlayButtonState(PlayButton::Stand, 0);
    const bool leaveForRoundEnd = Money(h, Insurance) != Currency{} || GetOption(OptKeepBustedSplitBet);
    if (!leaveForRoundEnd)
        for (int k : {DoubleDown, MainBet, Box2MainBet, Box3MainBet, Box2DoubleDown, Box3DoubleDown}) Money(h, k) = Currency{};
    // The bets taken leave the seat's count on the tournament panel at once, as they leave the table.
    if (!leaveForRoundEnd && game.TournamentMode) ShowTournamentPanel();
    TurnUpHandCards(h * 10, QStringLiteral("U"));
    Money(h, Tip) = Currency{};
    if (!leaveForRoundEnd) {
        MarkActiveSpot(0);
        if (GetOption(OptMultiAction) || GetOption(OptCardsFaceDown)) WaitSeconds(game.PlayerDelay);
        SettleHand(" Bust ", h);
    }
}

}  // namespace

bool ConfirmOddPlay(const QString& action) {
    PlaySoundEffect(SoundEffect::OddPlay);
    return MsgBox(QStringLiteral("Are you sure that you want to ") + action + QStringLiteral("?"),
                  vbYesNo | vbQuestion | vbDefaultButton2, QStringLiteral("Odd Play?!")) == vbNo;
}

void HitCurrentHand() {
    if (game.HitInProgress) return;
    game.HitInProgress = true;
    const int h = game.CurrentHand;
    const bool sevenHalf = GetOption(OptSevenAndAHalf);
    if (sevenHalf) {
        SetPlayButtonState(PlayButton::Double, 0);
    } else if (!GetOption(OptDoubleAnyTime)) {
        if (!GetOption(OptDoubleOnThreeCards)) SetPlayButtonState(PlayButton::Double, 0);
        if (game.NextCardSlot % 10 > 2) SetPlayButtonState(PlayButton::Double, 0);
    }
    SetPlayButtonState(PlayButton::Surrender, 0);
    SetPlayButtonState(PlayButton::Split, 0);

    const int slot = game.NextCardSlot;
    const bool sideways = game.HandDoubledSideways[static_cast<std::size_t>(h)] != 0;
    // After two or more splits the hands of the seat overlap: the new card and the hands it covers reach the
    // screen together.
    const bool overlapping = game.SplitCount > 1;
    if (overlapping) BeginDeferredRedraw();
    if (!sideways) {
        DealCardToSlot(slot, 1, 0.0f);
    } else if (Owner(h) == SpotState::Human && !GetOption(OptDoubleCardFaceUp) && GetOption(OptPeekDoubleCard)) {
        DealCardToSlot(slot, 1, 0.0f);
        WaitSeconds(0.5f);
        DrawCardAtSlot(slot, Code(slot), 0);
    } else {
        DealCardToSlot(slot, GetOption(OptDoubleCardFaceUp) ? 1 : 0, 0.0f);
    }
    if (overlapping) {
        // The seat's later split hands lie partly under the new card: draw them again over it.
        const int seatEnd = std::min((h / 6) * 60 + 59, state::CardSlotCount - 1);
        for (int s = slot + 1; s <= seatEnd; ++s)
            if (Value(s) > 0) DrawCardAtSlot(s, Code(s), 1);
        if (GetOption(OptMultiAction) && Value(0) > 0) DrawCardAtSlot(0, Code(0), 1);
        FlushDeferredRedraw();
    }
    WaitSeconds(game.PlayerDelay);
    SpeakHandTotal(h * 10);
    ComputeHandTotals((slot / 10) * 10, 1);
    game.NextCardSlot = slot + 1;
    SettleSevensSideBet();

    bool bust = game.HandTotal > (sevenHalf ? 15 : 21) && (GetOption(OptMultiAction) || !sideways);
    if (bust) {
        BustCurrentHand();
    } else {
        const float r = Rnd();
        // Only a hand whose bets a bust takes at once can be taken wrongly: an insured hand, or any hand that
        // keeps its bets after a bust, is settled by its real total at the round's end, and the Foul button
        // would pay it a second time.
        const bool betsTakenAtOnce = Money(h, Insurance) == Currency{} && !GetOption(OptKeepBustedSplitBet);
        if (GetOption(OptDealerErrorBustsGoodHand) && Owner(h) == SpotState::Human && game.DealerErrorHand == 0 &&
            r < game.DealerErrorRate / 2.0f && !sideways && game.HandTotal == 20 && betsTakenAtOnce) {
            game.DealerErrorHand = h;
            game.DealerErrorAmount = 0;
            if (game.DealerTotal < 20) game.DealerErrorAmount = Doubled(Money(h, MainBet));
            else if (game.DealerTotal == 20) game.DealerErrorAmount = Whole(Money(h, MainBet));
            game.DealerErrorName = QStringLiteral("Busted a good hand");
            game.DealerErrorLogId = PendingErrorRow;
            BustCurrentHand();
            game.HandTotal = 30;
            bust = true;
        }
    }
    const int cards = game.NextCardSlot - h * 10;
    // Surrender comes back only on a hand that has not bust (above 15 half points in Seven and a Half).
    if (game.HandTotal <= (sevenHalf ? 15 : 21)) {
        if ((GetOption(OptSurrenderAfterSplit) && cards == 2) || (GetOption(OptFiveCardSurrender) && cards == 5) ||
            GetOption(OptSurrenderAfterHits))
            SetPlayButtonState(PlayButton::Surrender, -1);
    }
    if (!bust && cards >= HandRoom(h) && Owner(h) != SpotState::Computer && Owner(h) != SpotState::ComputerSplit) {
        // The hand has no room for another card. The guard goes down first: the walk that follows deals to
        // other hands.
        game.HitInProgress = false;
        FinishHandDecision();
        return;
    }
    if (!DoubleAllowed((game.NextCardSlot / 10) * 10)) SetPlayButtonState(PlayButton::Double, 0);
    game.HitInProgress = false;
}

void FinishHandDecision() {
    // The buttons go off before the sevens payout pauses, so no second decision reaches this hand meanwhile.
    SwitchPlayButtonsOff();
    SettleSevensSideBet();
    const int h = game.CurrentHand;
    if (game.SeatSplitCount[static_cast<std::size_t>(game.CurrentSeat)] == 0 && game.HandDoubledSideways[static_cast<std::size_t>(h)] == 0)
        TurnUpHandCards(h * 10, QStringLiteral("D"));
    SwitchPlayButtonsOff();
    PlayOutRound();
    if (!GetOption(OptHitSplitAces) && Value((game.NextCardSlot / 10) * 10) == 1 && (game.SplitCount == 1 || game.SplitCount == 2)) {
        SetPlayButtonState(PlayButton::Hit, 0);
        SetPlayButtonState(PlayButton::Double, 0);
    }
}

void CmdHitClick() {
    // The keys typed next go to the table, not to a button the player clicked: Enter there would press it again.
    FocusControlStrip();
    if (game.ShufflingForDeal) return;
    // A hit that arrives while a card is being dealt or a double or split runs is refused.
    if (game.HitInProgress || game.PlayActionRunning) return;
    GatePlayCorrection(static_cast<int>(PlayDecision::Hit));
    if (game.CorrectionPending) return;
    CheckPlayDecision(static_cast<int>(PlayDecision::Hit), -1);
    if (game.HandHardTotal > 16 && GetOption(OptConfirmOddPlays) && !game.TournamentEndgame && ConfirmOddPlay(QStringLiteral("Hit")))
        return;
    MarkActiveSpot(game.NextCardSlot);
    const int calls = WalkCalls();
    HitCurrentHand();
    // The card ended the hand (it filled the layout) and the walk has moved on: nothing more for this hit.
    if (WalkCalls() != calls || !game.RoundInProgress) return;
    if (game.HandTotal > game.TargetTotal) {
        PlayOutRound();
        return;
    }
    if (game.HandTotal == game.TargetTotal) {
        FinishHandDecision();
        return;
    }
    const int n = game.NextCardSlot % 10;
    if (n == 2 && SplitAllowed(game.NextCardSlot - 2)) SetPlayButtonState(PlayButton::Split, -1);
    if (GetOption(OptSevenAndAHalf)) return;
    if ((n == 5 && GetOption(OptFiveCardCharlie)) || (n == 6 && GetOption(OptSixCardCharlie)) ||
        (n == 6 && GetOption(OptSixCardsUnder21Win)) || (n == 7 && GetOption(OptSevenCardCharlie))) {
        FinishHandDecision();
        return;
    }
    if (GetOption(OptDealerPlaysObviousHands) && !GetOption(OptCardsFaceDown) && !game.TournamentEndgame) {
        const int s = game.CurrentHand * 10;
        if (game.HandHardTotal >= 20) {
            FinishHandDecision();
            return;
        }
        const bool hard = game.HandTotal == game.HandHardTotal;
        if (hard && game.HandHardTotal >= 17 && !(Value(s) == 9 && Value(s + 1) == 9)) {
            FinishHandDecision();
            return;
        }
        if (hard && game.HandTotal <= 11 && !GetOption(OptDoubleAnyTime)) {
            CmdHitClick();
            game.GestureLeft = 0;
        }
    }
}

void CmdStandClick() {
    FocusControlStrip();
    if (game.HitInProgress || game.PlayActionRunning) return;
    GatePlayCorrection(static_cast<int>(PlayDecision::Stand));
    if (game.CorrectionPending) return;
    // While the stand is judged the strip offers the hand nothing (the verdict's pause would light its tools again).
    game.PlayActionRunning = true;
    CheckPlayDecision(static_cast<int>(PlayDecision::Stand), -1);
    game.PlayActionRunning = false;
    if (game.HandTotal < 12 && GetOption(OptConfirmOddPlays) && ConfirmOddPlay(QStringLiteral("Stand"))) return;
    FinishHandDecision();
}

}  // namespace dmbj
