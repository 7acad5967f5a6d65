// Side bets that the first two cards and the dealer's up card decide, settled at the deal.
#include "round/SideBets.h"

#include "geometry/TablePictures.h"
#include "play/HandRows.h"
#include "presentation/BackBuffer.h"
#include "presentation/CardDrawing.h"
#include "presentation/Chips.h"
#include "presentation/StatusLine.h"
#include "round/DealPhase.h"
#include "round/RoundCommon.h"

namespace dmbj {

int MadnessOdds(int r) {
    if (r < 200) return 5;
    if (r < 250) return 6;
    if (r < 270) return 8;
    if (r < 280) return 10;
    if (r < 286) return 25;
    if (r < 290) return 50;
    if (r < 292) return 100;
    if (r < 294) return 250;
    if (r < 295) return 500;
    return 1000;
}

Currency TrimQuarter(Currency amount) {
    if (amount < Currency{}) return Currency{};
    std::int64_t whole = amount.ToInteger() * Currency::Scale;
    std::int64_t quarter = Currency::Scale / 4;
    if (amount.Raw() == whole + quarter || amount.Raw() == whole - quarter) return amount - Currency::FromRaw(quarter);
    return amount;
}

namespace {

Currency& Money(int hand, int kind) { return game.MoneyTable[hand][kind]; }

int Suit(int code) { return (code - 1) / 13; }

// A side bet's result in the play log: twice the amount won (or lost, negative).
std::int32_t HalfUnits(Currency amount) { return static_cast<std::int32_t>(RoundHalfEven(2.0 * amount.ToDouble())); }

bool IsUserSpot(int hand) {
    for (int spot : {game.UserSpot1, game.UserSpot2, game.UserSpot3, game.UserSpot4, game.UserSpot5,
                     game.UserSpot6, game.UserSpot7})
        if (spot == hand) return true;
    return false;
}

// A card drawn again the way it lies (a face-down game's cards stay face down).
void RedrawSlot(int slot) {
    if (game.CardValues[slot] > 0) DrawCardAtSlot(slot, game.TableCards[slot], game.SlotFace[slot]);
}

// The side-bet circles lie against the spot's cards: the chips drawn there cover part of them.
void RedrawCardsBesideCircles(int hand) {
    const int s = hand * 10;
    if (game.RealisticTable || game.LifelikeOnStandard) {
        // Both cards: the chips reach over the first card's corner and the second card above it.
        const QPoint first = game.CardPlace[s], second = game.CardPlace[s + 1];
        const int height = first.y() - second.y() + game.CardHeight;
        if (TableGraphicsAttached()) EraseRect(first.x(), second.y(), 2 * game.CardWidth, height);
        BeginDeferredRedraw();
        AddDirtyRect(first.x(), second.y(), 2 * game.CardWidth, height);
        RedrawSlot(s);
        RedrawSlot(s + 1);
        FlushDeferredRedraw();
    } else if (game.SeatCount == 6) {
        RedrawSlot(s + 1);
    }
}

// Circle B of the first seat lies next to the cut card's place: the cut card's leftover is cleared first.
void RepairCutCardRegion(int hand) {
    if (hand != 6 || !TableGraphicsAttached()) return;
    const RegionRect r = RegionRectangle(8);
    if (r.X == 9999) return;
    BeginDeferredRedraw();
    RestoreBackgroundClipped(TableTargets().Back, r.X, r.Y, r.Width, r.Height);
    AddDirtyRect(r.X, r.Y, r.Width, r.Height);
    if (game.CurrentHand > 0) DrawSpotBets(game.CurrentHand, 1);
    DrawSpotBets(6, 1);
    FlushDeferredRedraw();
}

// The circle's chips go back to the rack; `afterLift` repairs what the lifted chips uncovered.
void LiftAndRelease(int hand, int kind, void (*afterLift)(int hand)) {
    game.LiftedAmount = game.DragAmount = Money(hand, kind);
    game.DragSource = 999;
    game.DragChipCount = CountChipsForAmount(game.DragAmount);
    Money(hand, kind) = Currency{};
    DrawSpotBets(hand, kind);
    if (afterLift) afterLift(hand);
    ReturnCarriedChipsToRack();
}

// After circle B's chips change, a six-seat table's second card, which they overlap, is drawn again.
void RedrawSecondCardOnSixSeats(int hand) {
    if (game.SeatCount == 6) RedrawSlot(hand * 10 + 1);
}

// After circle A's lifted chips: the second card on a plain six-seat table, both cards on the realistic ones.
void RedrawAfterCircleA(int hand) {
    if (game.RealisticTable || game.LifelikeOnStandard) RedrawCardsBesideCircles(hand);
    else if (game.SeatCount == 6) RedrawSlot(hand * 10 + 1);
}

// After circle A's chips are drawn or taken: both cards again on the realistic tables.
void RedrawBothCardsOnRealistic(int hand) {
    if (game.RealisticTable || game.LifelikeOnStandard) RedrawCardsBesideCircles(hand);
}

void SettleCircleB(int hand, int hard, int upCode, int upValue) {
    bool overUnder = GetOption(OptOverUnder13), redBlack = GetOption(OptRedBlackSideBet);
    bool firstColour = upCode < game.CardsPerDeck / 2;
    Currency bet = Money(hand, BetKind::SideBetB);
    game.TableTextColor = state::ColorWhite;
    if (bet > Currency{} && ((overUnder && hard > 13) || (redBlack && firstColour && upValue != 2))) {
        RepairCutCardRegion(hand);
        game.HandLog[hand].OverUnder = HalfUnits(bet);
        game.HandLog[hand].SideBet = '8';
        Money(hand, BetKind::SideBetB) = bet + bet;
        KeepChangeForHandRow(hand, bet);
        WaitSeconds(game.PayoffDelay);
        DrawSpotBets(hand, BetKind::SideBetB);
        RedrawSecondCardOnSixSeats(hand);
        WaitSeconds(2 * game.PayoffDelay);
        LiftAndRelease(hand, BetKind::SideBetB, RedrawSecondCardOnSixSeats);
        WaitSeconds(game.PayoffDelay);
    }
    bet = Money(hand, BetKind::SideBetB);
    if (bet > Currency{} && ((overUnder && hard < 14) || (redBlack && (upCode > 25 || upValue == 2)))) {
        RepairCutCardRegion(hand);
        game.HandLog[hand].OverUnder = -HalfUnits(bet);
        game.HandLog[hand].SideBet = '8';
        Money(hand, BetKind::SideBetB) = Currency{};
        KeepChangeForHandRow(hand, -bet);
        WaitSeconds(2 * game.PayoffDelay);
        DrawSpotBets(hand, BetKind::SideBetB);
        RedrawSecondCardOnSixSeats(hand);
        WaitSeconds(game.PayoffDelay);
    }
}

void SettleCircleA(int hand, int total, int hard, int upCode, int upValue) {
    if (GetOption(OptSevensSideBet)) return;
    Currency bet = Money(hand, BetKind::SideBetA);
    if (bet <= Currency{}) return;
    int s = hand * 10;
    int first = game.TableCards[s], second = game.TableCards[s + 1];
    bool twoCards = first > 0 && second > 0;
    bool overUnder = GetOption(OptOverUnder13), madness = GetOption(OptBlackjackSideBet);
    bool royal = GetOption(OptRoyalMatch), redBlack = GetOption(OptRedBlackSideBet);
    bool wins = (overUnder && hard < 13) || (madness && hard == 11 && total == 21) ||
                (royal && twoCards && Suit(first) == Suit(second)) || (redBlack && upCode > 25 && upValue != 2);
    game.TableTextColor = state::ColorWhite;
    auto& log = game.HandLog[hand];
    if (!wins) {
        log.OverUnder = -HalfUnits(bet);
        log.SideBet = royal ? 'R' : '9';
        if (madness) log.SideBet = 'M';
        Money(hand, BetKind::SideBetA) = Currency{};
        KeepChangeForHandRow(hand, -bet);
        WaitSeconds(2 * game.PayoffDelay);
        DrawSpotBets(hand, BetKind::SideBetA);
        RedrawBothCardsOnRealistic(hand);
        WaitSeconds(game.PayoffDelay);
        return;
    }
    double odds = 2;
    log.SideBet = '9';
    if (royal) {
        log.SideBet = 'R';
        bool alt = GetOption(OptRoyalMatchAltPayoff);
        odds = alt ? 3.5 : 4;
        bool queenKing = (first % 13 == 12 && second % 13 == 0) || (first % 13 == 0 && second % 13 == 12);
        if (queenKing) odds = alt ? 26 : 11;
    } else if (madness) {
        log.SideBet = 'M';
        int r = static_cast<int>(Rnd() * 296);
        int bonus = MadnessOdds(std::clamp(r, 0, 295));
        odds = bonus;
        ShowMessageWindow(QString::number(bonus) + QStringLiteral(":1 Bonus"));
    }
    if (overUnder && GetOption(OptUnder13AcesPay7To1) && game.CardValues[s] == 1 && game.CardValues[s + 1] == 1)
        odds = 8;
    log.OverUnder = HalfUnits(bet * (odds - 1));
    Money(hand, BetKind::SideBetA) = TrimQuarter(bet * odds);
    KeepChangeForHandRow(hand, Money(hand, BetKind::SideBetA) - bet);
    WaitSeconds(2 * game.PayoffDelay);
    DrawSpotBets(hand, BetKind::SideBetA);
    RedrawBothCardsOnRealistic(hand);
    WaitSeconds(2 * game.PayoffDelay);
    LiftAndRelease(hand, BetKind::SideBetA, RedrawAfterCircleA);
    WaitSeconds(game.PayoffDelay);
}

}  // namespace

void SettleDealSideBets() {
    for (int hand = 6; hand <= 42; hand += 6) {
        if (!IsUserSpot(hand)) continue;
        ComputeHandTotals(hand * 10, 1);
        int total = game.HandTotal, hard = game.HandHardTotal;
        int upCode = game.TableCards[0], upValue = game.CardValues[0];
        SettleCircleB(hand, hard, upCode, upValue);
        SettleCircleA(hand, total, hard, upCode, upValue);
    }
}

}  // namespace dmbj
