// The computer players' play: fixed house habits in normal play, the correct-play engine in tournaments.
#include "shared/Codes.h"
#include "presentation/CardDrawing.h"
#include "presentation/Chips.h"
#include "presentation/StatusLine.h"
#include "round/Tournament.h"
#include "play/HandRules.h"
#include "play/PlayActions.h"
#include "play/PlayInternal.h"
#include "play/Settlement.h"
#include "session/Options.h"

namespace dmbj::play {

namespace {

// True for a split hand led by an ace when the house allows such hands no further cards; both ways
// of playing stop on it.
bool SplitAces(int s) { return Value(s) == 1 && game.SplitCount >= 1 && !GetOption(OptHitSplitAces); }

// The delay is zeroed only for this one hit, since PlayNormal does its own waiting before and
// after the card.
void HitWithoutPause() {
    const float saved = game.PlayerDelay;
    game.PlayerDelay = 0.0f;
    HitCurrentHand();
    game.PlayerDelay = saved;
}

// Lowest standing total for each dealer up card, on the scale where 15 is the most a hand may
// hold: against a 5 it stands from 11. For up cards not listed it gives no reason to stand, and
// the caller's other tests decide.
bool SevenAndAHalfStands(int total) {
    switch (game.DealerUpCard) {
    case 1: case 2: case 10: return total >= 6;
    case 3: case 4: return total >= 4;
    case 5: return total >= 11;
    case 6: return total >= 13;
    case 7: return total >= 15;
    default: return false;
    }
}

// Runs the split handler for the current hand; true when a nested call of the walk has taken the round on.
bool SplitCurrentHand(int h) {
    // The split handler can re-enter the walk. A changed call count, another seat or an ended
    // round each mean the caller's hand is no longer its own to play, so it must return at once.
    const int calls = WalkCalls();
    CmdSplitClick();
    return WalkCalls() != calls || game.CurrentHand / 6 != h / 6 || !game.RoundInProgress;
}

// Doubles first, then splits, then draws until a house habit says stand. Returns true only when a
// split has let a nested walk take over; false means this hand is finished here.
bool PlayNormal(int h) {
    const int seat = game.CurrentSeat;
    const bool sevenHalf = GetOption(OptSevenAndAHalf);
    if ((game.HandTotal == 10 || game.HandTotal == 11) && game.SeatDoublesTenEleven[static_cast<std::size_t>(seat)] && !sevenHalf) {
        WaitSeconds(game.PlayerDelay);
        // All three boxes are doubled together, so each keeps its double equal to its own main
        // bet.
        Money(h, DoubleDown) = Money(h, MainBet);
        Money(h, Box2DoubleDown) = Money(h, Box2MainBet);
        Money(h, Box3DoubleDown) = Money(h, Box3MainBet);
        DrawSpotBets(h, 1);
        if (game.SeatSplitCount[static_cast<std::size_t>(seat)] == 0) game.HandDoubledSideways[static_cast<std::size_t>(h)] = 1;
        TurnUpHandCards(h * 10, QStringLiteral("UO"));
        MarkActiveSpot(game.NextCardSlot);
        WaitSeconds(game.PlayerDelay / 2.0f);
        // A doubled hand gets this one card and returns without reaching the drawing loop.
        HitCurrentHand();
        return false;
    }
    for (;;) {
        // The hand is read from the game state on each pass because a split can change which one
        // is current.
        const int s = game.CurrentHand * 10;
        const int first = Value(s);
        if (!SplitAllowed(s) || (first != 1 && first != 8) || !game.SeatSplitsAcesEights[static_cast<std::size_t>(seat)])
            break;
        const int seatHand = seat * 6;
        // The first split needs no resplit option. Later ones need the ace option if aces are led,
        // and a hand limit whose last place is still empty: for seat 2, the three-hand option
        // looks at hand 15, slot 150.
        const bool resplit =
            !sevenHalf &&
            (game.SplitCount == 0 ||
             (!(first == 1 && !GetOption(OptResplitAces)) &&
              (GetOption(OptResplitToThreeHands) || GetOption(OptResplitToFourHands)) &&
              ((GetOption(OptResplitToThreeHands) && Value((seatHand + 3) * 10) == 0) ||
               (GetOption(OptResplitToFourHands) && Value((seatHand + 4) * 10) == 0))));
        if (!resplit) break;
        const int before = game.SplitCount;
        if (SplitCurrentHand(h)) return true;
        if (game.SplitCount == before) break;  // the split was refused
    }
    const int hand = game.CurrentHand;
    const int s = hand * 10;
    for (;;) {
        WaitSeconds(game.PlayerDelay);
        ComputeHandTotals(s, 1);
        if (game.HandTotal > (sevenHalf ? 15 : 21)) break;  // bust: settled by the hit, no further card
        const int cards = game.NextCardSlot - s;
        const bool full = cards >= HandRoom(hand);
        if (sevenHalf && SevenAndAHalfStands(game.HandTotal)) break;
        // Without an ace in the first two cards, the hand stands from 12 against a dealer 2 to 6:
        // ten and six stand against a 6, while ace and five draw. A total of 17 or more stands in
        // either case, as does a hand at a card count where a Charlie option applies.
        if (GetOption(OptDealerCardsBothUp) || !sevenHalf) {
            const bool aceFirstTwo = Value(s) == 1 || Value(s + 1) == 1;
            if (full || game.HandTotal >= 17 || game.HandTotal == 0 ||
                (!aceFirstTwo && game.DealerUpCard >= 2 && game.DealerUpCard <= 6 && game.HandTotal >= 12) ||
                (cards == 5 && GetOption(OptFiveCardCharlie)) ||
                (cards == 6 && (GetOption(OptSixCardCharlie) || GetOption(OptSixCardsUnder21Win))) ||
                (cards == 7 && GetOption(OptSevenCardCharlie)) || SplitAces(s))
                break;
        } else if (full || game.HandTotal >= 15 || game.HandTotal == 0) {
            break;
        }
        MarkActiveSpot(game.NextCardSlot);
        const int slot = game.NextCardSlot;
        HitWithoutPause();
        if (game.NextCardSlot == slot) break;  // no card came
        WaitSeconds(game.PlayerDelay);
    }
    return false;
}

// Play has two stages. The first loop may double or split and ends with the first ordinary hit;
// the second, entered only after that hit, chooses between hitting and standing. The return value
// means the same as in PlayNormal.
bool PlayTournament(int h) {
    const int seat = game.CurrentSeat;
    const auto seatIndex = static_cast<std::size_t>(seat);
    ComputeHandTotals(0, 0);
    bool drew = false;
    for (;;) {
        const int hand = game.CurrentHand;
        const int s = hand * 10;
        ComputeHandTotals(s, 1);
        // What the seat holds besides its stakes on the table must cover another bet.
        const bool canPay = game.SeatChips[seatIndex] - game.SeatStake[seatIndex] >= Money(hand, MainBet);
        const bool doubleRule = GetOption(OptDoubleAfterSplit) || game.SplitCount == 0;
        // A hard double also needs the seat's own habit and DoubleAllowed, while a soft double
        // needs only the split rule and enough chips.
        const bool mayDoubleHard = doubleRule && game.SeatDoublesTenEleven[seatIndex] && canPay && DoubleAllowed(s);
        const bool mayDoubleSoft = doubleRule && canPay;
        const bool acePair = Value(s) == 1;
        // The resplit limits go by the split count: below 3 with the four-hand option, below 2
        // with the three-hand option.
        const bool maySplit =
            SplitAllowed(s) && game.SeatSplitsAcesEights[seatIndex] && canPay &&
            (game.SplitCount == 0 || (!(acePair && !GetOption(OptResplitAces)) &&
                                      ((game.SplitCount < 3 && GetOption(OptResplitToFourHands)) ||
                                       (game.SplitCount < 2 && GetOption(OptResplitToThreeHands)))));
        // Seats outside 1 to 6 have no stored style and take style 1, which makes the decision
        // below ignore the count.
        const int style = seat >= 1 && seat <= 6 ? game.CurrentPlayer.SeatPlayStyle[seatIndex] : 1;
        const int count = style == 1 ? 0 : game.PlayCount;
        PlayDecision d = GetCorrectPlay(game.HandTotal, game.HandHardTotal, game.DealerUpCard, Value(s), Value(s + 1),
                                        mayDoubleHard, mayDoubleSoft, maySplit, false, 0, count);
        // This overrides the engine's answer, whatever it was, when split aces may not be hit.
        if (SplitAces(s)) d = PlayDecision::Stand;
        if (d == PlayDecision::Hit) {
            MarkActiveSpot(game.NextCardSlot);
            HitCurrentHand();
            drew = true;
            break;
        }
        if (d == PlayDecision::Double) {
            const int prev = seat - 1;
            if (game.SeatSplitCount[seatIndex] == 0 && (prev < 0 || game.SeatSplitCount[static_cast<std::size_t>(prev)] == 0))
                game.HandDoubledSideways[static_cast<std::size_t>(hand)] = 1;
            TurnUpHandCards(hand * 10, QStringLiteral("U"));
            WaitSeconds(game.PlayerDelay);
            Money(hand, DoubleDown) = Money(hand, MainBet);
            // The stake must grow along with the bet, since canPay subtracts it: with 100 chips
            // and 60 staked, a bet of 40 can be doubled once, after which nothing is left to cover
            // another.
            game.SeatStake[seatIndex] += Money(hand, DoubleDown);
            DrawSpotBets(hand, 1);
            ShowSeatChipTotals(seat);
            MarkActiveSpot(game.NextCardSlot);
            WaitSeconds(game.PlayerDelay / 2.0f);
            HitCurrentHand();
            return false;
        }
        if (d == PlayDecision::Split && maySplit) {
            const int before = game.SplitCount;
            if (SplitCurrentHand(h)) return true;
            if (game.SplitCount == before) break;
            MarkActiveSpot(game.NextCardSlot - 1);
            // After a split the loop starts over, so the current hand gets new totals and may
            // double or split again within the limits.
            continue;
        }
        break;  // stand
    }
    if (!drew) return false;
    const int hand = game.CurrentHand;
    const int s = hand * 10;
    while (!SplitAces(s)) {
        WaitSeconds(game.PlayerDelay);
        ComputeHandTotals(s, 1);
        if (game.NextCardSlot - s >= HandRoom(hand) || game.HandTotal >= 21 || game.HandTotal == 0) break;
        const bool soft = game.HandTotal != game.HandHardTotal;
        // The engine takes two card values, so a longer soft hand is handed over as an ace and the
        // rest: ace, two, five is a soft 18 and goes in as 1 and 7. Doubling and splitting are
        // off, as a card has already been drawn.
        const PlayDecision d = GetCorrectPlay(game.HandTotal, game.HandHardTotal, game.DealerUpCard, soft ? 1 : Value(s),
                                              soft ? game.HandTotal - 11 : Value(s + 1), false, false, false, false, 0,
                                              game.PlayCount);
        if (d != PlayDecision::Hit) break;
        MarkActiveSpot(game.NextCardSlot);
        const int slot = game.NextCardSlot;
        HitCurrentHand();
        if (game.NextCardSlot == slot) break;  // no card came
    }
    return false;
}

}  // namespace

// Settles a two-card natural on the spot or passes the hand to one of the two ways of playing.
// True tells the caller that a nested walk has already carried the round on.
bool PlayComputerHand(int h) {
    const int s = h * 10;
    const int seat = game.CurrentSeat;
    // The next free slot follows the starting cards, one in Seven and a Half and two otherwise.
    game.NextCardSlot = GetOption(OptSevenAndAHalf) ? s + 1 : s + 2;
    ComputeHandTotals(s, 1);
    if (Owner(h) == SpotState::Computer && game.HandTotal == 21 &&
        (game.SeatSplitCount[static_cast<std::size_t>(seat)] == 0 || GetOption(OptSplitTenAceIsBlackjack)) &&
        !GetOption(OptSevenAndAHalf) && IsTwoCardAceTen(s)) {
        TurnUpHandCards(s, QStringLiteral("U"));
        if (game.DealerShowsAceOrTen) return false;  // paid after the dealer's play
        // The natural is paid before the animation, because the chips moved are read from the
        // bonus and winnings fields.
        PayNaturalWalkForm(h, false);
        AnimateChipMove(-1, h, Money(h, BlackjackBonus) + Money(h, Winnings), 0, 0);
        SettleHand(" 21 ", h);
        return false;
    }
    // PlayNormal tests HandTotal for a double before computing any total itself, so it relies on
    // this call.
    ComputeHandTotals(s, 1);
    return IsNormalPlay() ? PlayNormal(h) : PlayTournament(h);
}

}  // namespace dmbj::play
