#include "play/Walk.h"

#include "platform/Clock.h"
#include "platform/Currency.h"
#include "shared/Codes.h"
#include "presentation/BackBuffer.h"
#include "presentation/CardDrawing.h"
#include "presentation/Chips.h"
#include "presentation/StatusLine.h"
#include "round/HotSeat.h"
#include "round/Shoe.h"
#include "play/HandRules.h"
#include "play/PlayActions.h"
#include "play/PlayButtons.h"
#include "play/PlayInternal.h"
#include "play/Settlement.h"
#include "presentation/Sound.h"
#include "session/Options.h"

namespace dmbj {

using namespace play;

namespace {

int walkCalls = 0;
bool dealerStageRunning = false;

enum class Step { Next, Return };

bool SplitLimitAllows() {
    return (game.SplitCount < 3 && GetOption(OptResplitToFourHands)) ||
           (game.SplitCount < 2 && GetOption(OptResplitToThreeHands));
}

void OfferSplitIfAllowed(int s) {
    if (!SplitAllowed(s)) return;
    const bool ace = Value(s) == 1;
    if (game.SplitCount == 0 || (SplitLimitAllows() && (!ace || GetOption(OptResplitAces))))
        SetPlayButtonState(PlayButton::Split, -1);
}

void LetUserAct() {
    game.RackHoverOn = true;
}

// The hand is offered: what the player typed or clicked before the table showed it in turn (a key pressed again
// while the hand before it was played, which waits in the queue) was not meant for it. It is let in now and
// refused, so that a key acts only on the hand the table shows in turn.
void RefuseInputFromBeforeTheOffer() {
    const bool busy = game.InputBusy;
    game.InputBusy = true;
    DoEvents();
    game.InputBusy = busy;
}

Step WalkHand(int h) {
    EndHotSeatTurns();
    SetPlayButtonState(PlayButton::Double, 0);
    game.CurrentHand = h;
    game.CurrentSeat = h / 6;
    game.SettledMainBet = Money(h, MainBet);
    const int s = h * 10;
    const int seat = game.CurrentSeat;
    if (h % 6 == 0) game.SplitCount = 0;
    const int boxBet = game.SettlingBoxBase + MainBet;
    if (Money(h, boxBet) > Currency{} && Owner(h) != SpotState::Empty) MarkActiveSpot(s + 1);
    SpeakHandTotal(s);
    game.HandLog[h].Tips = Doubled(Money(h, Tip));
    game.HandLog[h].Bet = Doubled(Money(h, MainBet));
    if (h == game.UserSpot1) {
        game.BoxMainBets[0] = Whole(Money(h, MainBet));
        game.BoxMainBets[1] = Whole(Money(h, Box2KindBase + 2));
        game.BoxMainBets[2] = Whole(Money(h, Box3KindBase + 2));
        game.BoxStakes = {Money(h, MainBet), Money(h, Box2KindBase + 2), Money(h, Box3KindBase + 2)};
    }

    // A split hand gets its second card when its turn comes.
    const bool splitHand = Owner(h) == SpotState::HumanSplit || Owner(h) == SpotState::ComputerSplit;
    if (splitHand && Value(s) >= 1 && Value(s + 1) == 0 && !GetOption(OptSevenAndAHalf)) {
        WaitSeconds(game.DealDelay);
        // From the second split on the new card may cover the seat's later hands: they are drawn again over it.
        const bool redrawLater = game.SplitCount >= 2;
        if (redrawLater) BeginDeferredRedraw();
        DealCardToSlot(s + 1, 1, 0.0f);
        if (redrawLater) {
            if (TableGraphicsAttached())
                for (int slot = game.NextCardSlot + 1; slot <= seat * 60 + 59 && slot < state::CardSlotCount; ++slot)
                    if (slot >= 0 && Value(slot) > 0) DrawCardAtSlot(slot, Code(slot), 1);
            FlushDeferredRedraw();
        }
        SpeakHandTotal(s);
        if (GetOption(OptDoubleAfterSplit) && DoubleAllowed(s)) SetPlayButtonState(PlayButton::Double, -1);
        if (SplitAllowed(s) && (Value(s) != 1 || GetOption(OptResplitAces)) &&
            (game.SplitCount == 0 || SplitLimitAllows()))
            SetPlayButtonState(PlayButton::Split, -1);
    }

    // The user's hand.
    if (IsUserHand(h) && Money(h, boxBet) > Currency{} && Value(s) >= 1 && !game.HandSurrendered[h]) {
        ShowPlayerTurn(seat, QStringLiteral(" Play"));
        TurnUpHandCards(s, QStringLiteral("U"));
        game.NextCardSlot = GetOption(OptSevenAndAHalf) ? s + 1 : s + 2;
        ComputeHandTotals(s, 1);
        const bool natural = Owner(h) == SpotState::Human && game.HandTotal == 21 &&
                             (game.SeatSplitCount[seat] == 0 || GetOption(OptSplitTenAceIsBlackjack)) &&
                             IsTwoCardAceTen(s);
        if (natural) {
            SettleSevensSideBet();
            if (game.DealerShowsAceOrTen) return Step::Next;  // paid after the dealer's play
            PayNaturalWalkForm(h, true);
            AnimateChipMove(-1, h, Money(h, BlackjackBonus) + Money(h, Winnings), 0, 0);
            SettleHand(" 21 ", h);
            return Step::Next;
        }
        const bool pairOfNines = Value(s) == 9 && Value(s + 1) == 9;
        if (GetOption(OptDealerPlaysObviousHands) && !GetOption(OptCardsFaceDown) && !game.TournamentEndgame &&
            !pairOfNines && game.HandHardTotal == game.HandTotal && game.HandHardTotal >= 17) {
            LetUserAct();
            FinishHandDecision();
            return Step::Return;
        }
        bool standAndSplitOnly = false;
        if (Value(s) == 1 && game.SplitCount >= 1 && !GetOption(OptHitSplitAces)) {
            if (Value(s + 1) == 1 && game.SplitCount < 3 && GetOption(OptResplitAces) &&
                !(game.SplitCount == 2 && GetOption(OptResplitToThreeHands))) {
                standAndSplitOnly = true;
            } else {
                LetUserAct();
                FinishHandDecision();
                return Step::Return;
            }
        }
        if (!standAndSplitOnly) {
            SetPlayButtonState(PlayButton::Hit, -1);
            if ((GetOption(OptDoubleAfterSplit) || game.SplitCount == 0) && DoubleAllowed(s))
                SetPlayButtonState(PlayButton::Double, -1);
            if ((Money(h, Insurance) == Currency{} || GetOption(OptSurrenderAfterInsurance)) &&
                (GetOption(OptLateSurrender) || GetOption(OptEarlySurrender) || GetOption(OptEarlySurrenderAgainstTen)) &&
                (game.SplitCount == 0 || GetOption(OptSurrenderAfterSplit)))
                SetPlayButtonState(PlayButton::Surrender, -1);
        }
        SetPlayButtonState(PlayButton::Stand, -1);
        OfferSplitIfAllowed(s);
        RefuseInputFromBeforeTheOffer();
        LetUserAct();
        return Step::Return;
    }

    // A computer player's hand.
    if (Money(h, boxBet) > Currency{} && IsComputerHand(h) && Value(s) >= 1) {
        if (PlayComputerHand(h)) return Step::Return;
    }
    return Step::Next;
}

}  // namespace

namespace play {
int WalkCalls() { return walkCalls; }
}  // namespace play

void PlayOutRound() {
    ++walkCalls;
    game.RackHoverOn = false;
    // Nothing is walked while the dealer plays or the round ends: a decision that reaches the walk then would
    // play the settled hands and the dealer's hand a second time.
    if (!game.RoundInProgress || dealerStageRunning || game.RoundEnding) return;
    const int myCall = walkCalls;
    game.SettlingBoxBase = 0;

    if (!game.DealerBlackjackShown) {
        if (GetOption(OptTossBlackjacks) && IsNormalPlay() && game.CurrentHand == game.FirstPlayHand - 1) {
            for (int h = 6; h <= 42; h += 6)
                if (IsAceTen(h * 10) && Owner(h) == SpotState::Computer &&
                    !(GetOption(OptRandomTossBlackjacks) && Rnd() <= 0.5f))
                    TurnUpHandCards(h * 10, QStringLiteral("UO"));
        }
        for (;;) {
            const int last = game.LastWalkHand;
            for (int h = game.CurrentHand + 1; h <= last && h <= 47; ++h) {  // seats 1..7 hold hands 6..47
                if (WalkHand(h) == Step::Return) return;
                // Another call of the walk ran inside this step and took the round on: stop here.
                if (walkCalls != myCall || !game.RoundInProgress) return;
                h = game.CurrentHand;  // after a computer player's splits the walk follows CurrentHand
            }
            if (game.WalkWrapped == 0 && !IsNormalPlay() && game.CurrentPlayer.RotateFirstSeat != 0) {
                game.WalkWrapped = 1;
                game.LastWalkHand = game.FirstPlayHand - 1;
                game.CurrentHand = 5;
                if (game.LastWalkHand >= 5) continue;
            }
            break;
        }
    } else {
        game.DealerHasBlackjack = true;
    }

    dealerStageRunning = true;
    PlayDealerHands();
    dealerStageRunning = false;
    EndRound();
}

}  // namespace dmbj
