// The outcome stage: every hand on the table against one dealer hand, last seat first.
#include <algorithm>

#include "platform/Currency.h"
#include "shared/Codes.h"
#include "presentation/CardDrawing.h"
#include "presentation/Chips.h"
#include "play/HandRows.h"
#include "play/HandRules.h"
#include "play/MoneyTable.h"
#include "play/PlayActions.h"
#include "play/PlayInternal.h"
#include "play/Settlement.h"
#include "session/Options.h"

namespace dmbj::play {

namespace {

bool HoldsCardForSettlement(int s) {
    for (int off : {0, 3, 5, 7, 9})
        if (Value(s + off) != 0) return true;
    return false;
}

int CardsInHand(int s) {
    int n = 0;
    while (n < 9 && Value(s + n) != 0) ++n;
    return n;
}

void SettleBonusTwoToOne(int h) {
    const int sb = game.SettlingBoxBase;
    Money(h, sb + 3) = Money(h, sb + 2) * 2.0;
    Money(h, TipWinnings) = Money(h, Tip) * 2.0;
    SettleInsuranceBet();
    AnimateChipMove(-1, h, Money(h, Winnings), 0, 0);
    SettleHand(" Bonus ", h);
}

void SettleWinEvenMoney(int h) {
    const int sb = game.SettlingBoxBase;
    Money(h, sb + 3) = Money(h, sb + 2);
    Money(h, TipWinnings) = Money(h, Tip);
    Money(h, sb + 1) = Money(h, sb);
    SettleInsuranceBet();
    SettleHand(" Win ", h);
}

void SettleThreeCardBonus(int h, double betFactor, double tipFactor, bool trim, bool chips) {
    const int sb = game.SettlingBoxBase;
    Money(h, sb + 3) = Money(h, sb + 2) * betFactor;
    Money(h, TipWinnings) = Money(h, Tip) * tipFactor;
    if (trim) {
        Money(h, sb + 3) = TrimQuarter(Money(h, sb + 3));
        Money(h, TipWinnings) = TrimQuarter(Money(h, TipWinnings));
    }
    SettleInsuranceBet();
    if (chips) AnimateChipMove(-1, h, Money(h, Winnings), 0, 0);
    SettleHand(" Bonus ", h);
}

// The surrender of hand h in the box being settled (the first outside Multi-Action) waits no more.
void EndBoxSurrender(std::size_t hand) {
    game.BoxSurrenderPending[hand][static_cast<std::size_t>(std::max(game.SettlingDealerHand, 1))] = false;
}

// Settles hand h against the dealer hand just played, or leaves it alone.
void SettleOneHand(int h) {
    const int sb = game.SettlingBoxBase;
    const int s = h * 10;
    const int seat = h / 6;
    const int target = game.TargetTotal;

    game.CurrentHand = h;
    game.CurrentSeat = seat;
    // The bet of the box being settled: the chips a lost or surrendered Multi-Action box sends to the house are
    // its own, not the first box's.
    game.SettledMainBet = Money(h, sb + 2);

    if (Money(h, Tip) > Currency{} && h % 6 != 0 && game.DealerBlackjackShown && !GetOption(OptLateBlackjackTakesDoubles)) {
        // A split hand's tip comes back with its bet. The hand's row takes it, written already where the hand's
        // surrender was settled at once (half the tip lies on it then).
        KeepChangeForHandRow(h, Money(h, Tip));
        game.Bankroll += Money(h, Tip);
        Money(h, Tip) = Currency{};
    }

    // A surrender already settled at once is final: it is neither settled nor logged again. The hand's
    // surrender flag, cleared at every deal, keeps a mark left by a round that never reached its end from
    // holding back a hand of this round.
    const auto hand = static_cast<std::size_t>(h);
    const bool surrenderDone = game.SurrenderSettled[hand] && game.HandSurrendered[hand] &&
                               !game.BoxSurrenderPending[hand][static_cast<std::size_t>(game.SettlingDealerHand)];
    if (surrenderDone) return;
    // A box without a bet holds nothing of the hand's surrender: no marker waits on chips laid there later.
    if (Money(h, sb + 2) == Currency{}) EndBoxSurrender(hand);
    const bool boxOpen = Money(h, sb + 2) > Currency{} && Money(h, sb + 3) == Currency{} && HoldsCardForSettlement(s);
    const bool keptAgainstBlackjack =
        h % 6 != 0 && game.DealerBlackjackShown && !GetOption(OptLateBlackjackTakesDoubles);
    if (boxOpen && keptAgainstBlackjack && Money(h, Insurance) == Currency{}) {
        // A split hand keeps its bets against a blackjack the dealer shows after the play, a surrendered one too
        // (the surrender waited for the dealer's hand, which takes no split bet): the box pushes, and its row says
        // so. The box's surrender is done with.
        EndBoxSurrender(hand);
        TurnUpHandCards(s, QStringLiteral("UO"));
        WaitSeconds(game.PlayerDelay);
        ComputeHandTotals(s, 1);
        SettleHand(" Push ", h);
        return;
    }
    const bool handLive = boxOpen && !keptAgainstBlackjack;
    if (!handLive) {
        // A hand already settled (a natural paid during the walk) that still holds insurance: only the insurance
        // is settled, so the hand is neither paid nor logged twice.
        if (Money(h, Insurance) > Currency{}) SettleInsuranceBet();
        return;
    }

    TurnUpHandCards(s, QStringLiteral("UO"));
    WaitSeconds(game.PlayerDelay);
    ComputeHandTotals(s, 1);
    const int n = CardsInHand(s);

    // Surrender.
    if (game.HandSurrendered[hand]) {
        // Where the house surrenders early (against an ace, or against a ten too) a surrender keeps its half whatever
        // the dealer holds; under late surrender alone a blackjack shown after the play takes the whole bet.
        const bool early = GetOption(OptEarlySurrender) || GetOption(OptEarlySurrenderAgainstTen);
        const bool stands = !game.DealerBlackjackShown || (GetOption(OptEarlySurrender) && game.DealerUpCard == 1) ||
                            GetOption(OptEarlySurrenderAgainstTen) || GetOption(OptLateSurrender);
        if (stands && game.DealerBlackjackShown && !early) {
            // The blackjack takes the whole bet, and the hand is settled as lost (or, insured, as a push): its
            // surrender in this box is done with, and nothing of the hand is settled again. (At a seat split more
            // than once the settlement has folded the insurance's winnings into the bet.)
            SettleLosingHand(-1);
            EndBoxSurrender(hand);
            return;
        }
        if (stands) {
            if (game.DealerBlackjackShown) SettleLosingHand(0);
            SurrenderHand(h);
            return;
        }
        // Against the blackjack the surrender does not stand: the hand is settled below as it lies, and its
        // surrender in this box waits no more.
        EndBoxSurrender(hand);
    }

    const bool natural = Value(s + 2) == 0 && game.HandTotal == target &&
                         (game.SeatSplitCount[static_cast<std::size_t>(seat)] == 0 || GetOption(OptSplitTenAceIsBlackjack)) &&
                         !GetOption(OptSevenAndAHalf) && IsAceTen(s);
    const bool notBust = game.HandTotal <= target;

    // Multi-card rules (a busted hand never wins by its number of cards).
    if (game.HandTotal == 21 && ((n == 5 && GetOption(OptFiveCard21Pays2To1)) || (n == 6 && GetOption(OptSixCard21Pays2To1)))) {
        SettleBonusTwoToOne(h);
        return;
    }
    if (notBust && ((n == 5 && game.HandTotal <= 21 && GetOption(OptFiveCardCharlie)) ||
                    (n == 7 && GetOption(OptSevenCardCharlie)) || (n == 6 && GetOption(OptSixCardCharlie)) ||
                    (n == 6 && game.HandTotal < 21 && GetOption(OptSixCardsUnder21Win)) ||
                    (game.HandTotal == 21 && !natural && GetOption(OptPlayer21BeatsDealer21)))) {
        SettleWinEvenMoney(h);
        return;
    }
    if (game.HandTotal == 21 && n >= 5 && GetOption(OptFivePlusCard21Pays2To1)) {
        SettleBonusTwoToOne(h);
        return;
    }

    // Three-card rules.
    std::array<int, 3> codes{Code(s), Code(s + 1), Code(s + 2)};
    std::sort(codes.begin(), codes.end());
    game.FirstThreeCodes = codes;
    if (codes[0] % 13 == 6 && codes[1] == codes[0] + 1 && codes[2] == codes[0] + 2 &&
        (GetOption(OptSuited678Pays2To1) || (GetOption(OptSuited678NoDealer21) && game.DealerTotal != 21))) {
        SettleThreeCardBonus(h, 2.0, 10.0, false, true);
        return;
    }
    if (Value(s) == 7 && Value(s + 1) == 7 && Value(s + 2) == 7) {
        const bool suited = codes[0] == codes[2];
        if (suited && (GetOption(OptSuitedSevensPay2To1) || GetOption(OptSuitedSevensPay10To1))) {
            SettleThreeCardBonus(h, GetOption(OptSuitedSevensPay10To1) ? 10.0 : 2.0, 10.0, false, true);
            return;
        }
        if (GetOption(OptThreeSevensPay2To1)) {  // takes precedence over the 3:2 rule
            SettleThreeCardBonus(h, 2.0, 2.0, false, false);
            return;
        }
        if (GetOption(OptThreeSevensPay3To2)) {
            SettleThreeCardBonus(h, 1.5, 1.5, true, false);
            return;
        }
    }

    // Bust, loss, win or tie.
    if (game.HandTotal > target) {
        SettleLosingHand(-1);
        return;
    }
    if (game.DealerTotal <= target && game.HandTotal < game.DealerTotal) {
        const bool splitHand = Owner(h) == SpotState::HumanSplit || Owner(h) == SpotState::ComputerSplit;
        if (splitHand && game.DealerBlackjackShown && !GetOption(OptLateBlackjackTakesDoubles)) {
            LoseInsuranceShare(h);
            SettleHand(" Push ", h);
        } else {
            SettleLosingHand(-1);
        }
        return;
    }
    if (Money(h, sb + 3) == Currency{} &&
        ((game.HandTotal <= target && (game.DealerTotal < game.HandTotal || game.DealerTotal > target)) ||
         (natural && !game.DealerBlackjackShown))) {
        QString outcome;
        const float r = Rnd();
        if (Owner(h) == SpotState::Human && game.DealerErrorHand == 0 && game.HandTotal <= 21 && game.DealerTotal <= 21 &&
            game.DealerTotal == game.HandTotal - 1 && game.SeatSplitCount[static_cast<std::size_t>(seat)] < 2 &&
            Value(s + 2) != 0 && Money(h, Tip) == Currency{} && Money(h, Insurance) == Currency{} &&
            Money(h, DoubleDown) == Currency{} && GetOption(OptDealerErrorWinNotPaid) && r < 2.0f * game.DealerErrorRate) {
            game.DealerErrorHand = h;
            game.DealerErrorAmount = Doubled(Money(h, MainBet));
            game.DealerErrorLogId = PendingErrorRow;  // the hand's own row, written by its settlement
            game.DealerErrorName = QStringLiteral("Winning hand not paid");
            game.HandTotal -= 1;
            outcome = QStringLiteral(" Push ");
        } else if (natural && game.DealerShowsAceOrTen) {
            PayNaturalOutcomeForm(h);
            outcome = QStringLiteral(" 21 ");
        } else {
            Money(h, sb + 3) = Money(h, sb + 2);
            Money(h, TipWinnings) = Money(h, Tip);
            Money(h, sb + 1) = Money(h, sb);
            LoseInsuranceShare(h);
            outcome = QStringLiteral(" Win ");
        }
        SettleHand(outcome, h);
        return;
    }
    if (game.DealerTotal == game.HandTotal && game.HandTotal <= 21) {
        const int dt = game.DealerTotal;
        if ((GetOption(OptTied17To19Lose) && dt >= 17 && dt <= 19) || (GetOption(OptTied17Loses) && dt == 17) ||
            GetOption(OptTiesLose)) {
            SettleLosingHand(-1);
            return;
        }
        if (game.DealerBlackjackShown && GetOption(OptLateBlackjackTakesDoubles) && Value(s + 2) != 0) {
            SettleLosingHand(-1);
            return;
        }
        Currency& ins = Money(h, Insurance);
        const bool insuranceWins = ins > Currency{} && game.DealerBlackjackShown;
        if (insuranceWins) {
            if (GetOption(OptMultiAction)) {
                WinInsuranceShare(h);
            } else {
                game.HandLog[h].Insurance = 'W';
                const Currency paid = ins;
                Money(h, Winnings) += ins * 3.0;
                ins = Currency{};
                DrawSpotBets(h, 5);
                AnimateChipMove(0, h, paid, 0, 0);
            }
        }
        if (sb == 0 && game.DealerBlackjackShown) Money(h, BlackjackBonus) = Currency{};
        if (game.DealerBlackjackShown && !natural &&
            !(GetOption(OptPlayer21PushesDealerBlackjack) && game.DealerUpCard == 10 && game.HandTotal == 21))
            Money(h, sb + 2) = Currency{};
        // Insurance that won has given up this dealer hand's share already; the shares of the other
        // Multi-Action boxes stay for their own dealer hands.
        if (!insuranceWins) LoseInsuranceShare(h);
        const bool noWin = Money(h, sb + 3) == Currency{}, noBet = Money(h, sb + 2) == Currency{};
        SettleHand(noWin && noBet ? " Lose " : (!noWin && !noBet ? " Win " : " Push "), h);
        return;
    }
    // Nothing above applied (an insured hand whose winnings were already paid): settle the insurance alone.
    if (Money(h, Insurance) > Currency{}) SettleInsuranceBet();
}

}  // namespace

void SettleAgainstDealer() {
    game.FinalSettlementRunning = true;
    for (int h = 47; h >= 6; --h) {
        SettleOneHand(h);
        if (GetOption(OptMultiAction) && h % 6 == 0 && game.SettlingDealerHand < 3) DrawSpotBets(h, 5);
    }
}

}  // namespace dmbj::play
