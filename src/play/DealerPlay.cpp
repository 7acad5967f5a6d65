// The dealer's play: the hole card, the Bust Out offer and one pass per dealer hand, each followed by the
// outcome stage and the sweep of the settled hands.
#include <array>

#include "geometry/TablePictures.h"
#include "platform/Currency.h"
#include "shared/Codes.h"
#include "presentation/BackBuffer.h"
#include "presentation/CardDrawing.h"
#include "presentation/Chips.h"
#include "presentation/OutcomeLabels.h"
#include "presentation/StatusLine.h"
#include "round/Pace.h"
#include "round/Shoe.h"
#include "play/HandRules.h"
#include "play/HandRows.h"
#include "play/PlayInternal.h"
#include "play/Settlement.h"
#include "platform/Controls3D.h"
#include "presentation/Sound.h"
#include "presentation/TableControls.h"
#include "session/Options.h"
#include "shared/UserSpots.h"

namespace dmbj::play {

namespace {

bool HandHoldsLiveBet() {
    for (int h = 6; h <= 47; ++h)
        if ((Money(h, MainBet) > Currency{} && Money(h, BlackjackBonus) == Currency{}) || Money(h, Insurance) != Currency{})
            return true;
    return false;
}

// Does some hand on the table still need the dealer's hand to be played out?
bool DealerMustPlay() {
    const int sb = game.SettlingBoxBase;
    for (int h = 6; h <= 47; ++h) {
        const int s = h * 10;
        if (Value(s) == 0) continue;
        const bool takesPart = !game.HandSurrendered[static_cast<std::size_t>(h)] ||
                               (game.DealerShowsAceOrTen && !GetOption(OptBlackjackBeatsDealerBlackjack));
        if (!takesPart) continue;
        if (IsAceTen(s) && !IsAceTen(0)) {
            if (h % 6 != 0) return true;  // a split hand's 21
            // A natural at a betting spot decides nothing. An ace and a ten at a spot that has split are a 21 a
            // dealer's 21 pushes, unless the house counts them as a natural, and a hand drawn or doubled past its
            // first two cards is none: those are judged as any other hand below.
            const bool natural = Value(s + 2) == 0 && (game.SeatSplitCount[static_cast<std::size_t>(h / 6)] == 0 ||
                                                       GetOption(OptSplitTenAceIsBlackjack));
            if (natural) continue;
        }
        const Currency bet = Money(h, sb + 2);
        if (bet > Currency{} && Money(h, sb + 3) == Currency{}) return true;
        if (bet > Currency{} && !IsAceTen(s) && game.DealerUpCard >= 2 && game.DealerUpCard <= 9) return true;
    }
    return false;
}

void AnnounceDealerBlackjack() {
    game.DealerBlackjackShown = true;
    game.DealerHasBlackjack = true;
    ShowStatusMessage(QStringLiteral(" Dealer has Blackjack "), White, 0);
}

bool DealerBlackjackCounts() {
    return game.DealerTotal == 21 && (game.DealerUpCard == 1 || !GetOption(OptPlayer21PushesDealerBlackjack)) &&
           !GetOption(OptBlackjackBeatsDealerBlackjack) && !GetOption(OptSevenAndAHalf);
}

void SettleBustOutBets() {
    const auto spots = UserSpotList();
    for (int spot : spots) {
        if (spot < 6 || spot > 47 || Money(spot, Insurance) <= Currency{}) continue;
        const Currency bet = Money(spot, Insurance);
        game.HandLog[spot].SideBet = 'B';
        if (Value(2) == 10) {
            Money(spot, Insurance) = bet * 3.0;
            game.HandLog[spot].OverUnder = Doubled(bet * 2.0);
        } else {
            Money(spot, Insurance) = Currency{};
            game.HandLog[spot].OverUnder = -Doubled(bet);
        }
        KeepChangeForHandRow(spot, Money(spot, Insurance) - bet);
        RedrawHand(spot);
    }
    for (int spot : spots) {
        if (spot < 6 || spot > 47 || Money(spot, Insurance) <= Currency{}) continue;
        WaitSeconds(0.5f);
        game.Bankroll += Money(spot, Insurance);
        Money(spot, Insurance) = Currency{};
        UpdateChipRack(-1, 0);
        RedrawHand(spot);
    }
    game.BustOutOffered = false;
}

void CompactDealerLayout() {
    for (int k = 0; k <= 9; ++k) game.CardPlace[static_cast<std::size_t>(k)] = game.CardPlace[static_cast<std::size_t>(20 + k)];
}

void RedrawDealerSlot(int slot) {
    if (Value(slot) > 0) DrawCardAtSlot(slot, Code(slot), 1);
}

// The cut card lying beside the shoe of a Lifelike table is taken off before the dealer's row grows into it.
void TakeCutCardOffLifelikeTable() {
    if (!game.LifelikeActive || game.CutCardOut < 1) return;
    const RegionRect r = RegionRectangle(8);
    if (r.X == 9999) return;
    RestoreBackgroundClipped(TableTargets().Back, r.X, r.Y, r.Width, r.Height);
    CopyRectToScreen(r.X, r.Y, r.Width, r.Height);
    game.SeatDirtyRect[8][0] = 9999;
}

// The dealer's cards after the row was laid out anew: slid to their new places or drawn again in place.
void ShowCompactedDealerCards(int q) {
    if (!TableGraphicsAttached()) return;
    const bool maOrNoHole = GetOption(OptMultiAction) || GetOption(OptNoHoleCard);
    if (game.CurrentDealerSide == DealerSide::Top && !GetOption(OptDealerCardsBothUp) && !maOrNoHole &&
        GetOption(OptAnimateDealerCards)) {
        for (int slot : {0, 2, 3}) {
            if (slot == 3 && q != 4) continue;
            game.CardMotion = 3;
            RedrawDealerSlot(slot);
            game.CardMotion = 0;
        }
        if (game.LifelikeActive) RedrawDealerRow();
        TakeCutCardOffLifelikeTable();
        WaitSeconds(game.DealDelay);
        return;
    }
    if (maOrNoHole) {
        game.CardPlace[0] = game.CardPlace[21];
        game.CardPlace[1] = game.CardPlace[20];
    }
    BeginDeferredRedraw();
    const RegionRect r = RegionRectangle(0);
    RestoreBackgroundClipped(TableTargets().Back, r.X, r.Y, r.Width, r.Height);
    if (r.X != 9999) AddDirtyRect(r.X, r.Y, r.Width, r.Height);
    for (int slot : DealerRedrawOrder()) RedrawDealerSlot(slot);
    FlushDeferredRedraw();
    WaitSeconds(game.DealDelay);
}

// Before the dealer's second card of a Multi-Action or Seven and a Half hand: the row takes the places of the
// second dealer row and the up card is drawn there.
void MoveUpCardForSecondCard() {
    if (GetOption(OptSimpleDealerCards)) return;
    const int from[4] = {11, 10, 12, 13};
    for (int k = 0; k < 4; ++k) game.CardPlace[static_cast<std::size_t>(k)].setX(game.CardPlace[static_cast<std::size_t>(from[k])].x());
    if (!TableGraphicsAttached()) return;
    BeginDeferredRedraw();
    const RegionRect r = RegionRectangle(0);
    RestoreBackgroundClipped(TableTargets().Back, r.X, r.Y, r.Width, r.Height);
    if (r.X != 9999) AddDirtyRect(r.X, r.Y, r.Width, r.Height);
    RedrawDealerSlot(0);
    FlushDeferredRedraw();
}

void DrawDealerCards(int& q) {
    if (q == 1) {
        if (!(GetOption(OptSevenAndAHalf) && game.DealerTotal >= 10)) {
            MoveUpCardForSecondCard();
            DealCardToSlot(1, 1, game.DealDelay);
            ComputeHandTotals(0, 0);
            q = 2;
        }
    }
    SpeakHandTotal(0);
    if (DealerBlackjackCounts() && Value(2) == 0) AnnounceDealerBlackjack();
    for (;;) {
        if (game.DealerTotal > game.TargetTotal) {
            SettleHand(" Bust ", 0);
            break;
        }
        if ((GetOption(OptSevenAndAHalf) && game.DealerTotal >= 10) || game.DealerHardTotal >= 17 ||
            (game.DealerHardTotal == 7 && game.DealerTotal == 17 && !GetOption(OptDealerHitsSoft17)) ||
            game.DealerTotal >= 18)
            break;
        if (q >= 10) break;  // the dealer's ten slots are full
        // The compact places exist only for the grouped row: a simple row (the Head-On table's own) keeps its
        // places, which no deal lays out again.
        const bool headsUp = GetOption(OptHeadsUp), simple = GetOption(OptSimpleDealerCards);
        const bool compacted = !simple && q >= (headsUp ? 3 : 4);
        if (!simple && q == (headsUp ? 3 : 4)) {
            CompactDealerLayout();
            ShowCompactedDealerCards(q);
        } else if (q == 3 && TableGraphicsAttached()) {
            TakeCutCardOffLifelikeTable();
        }
        DealCardToSlot(q, 1, game.DealDelay);
        // The close row of a Lifelike table lies with each card on its left neighbour, the new card too, so that
        // every card's corner index stays in sight.
        if (compacted && game.LifelikeActive) RedrawDealerRow();
        if (game.BustOutOffered) SettleBustOutBets();
        ComputeHandTotals(0, 0);
        if (GetOption(OptNoHoleCard) && q == 2 && (Value(1) == 0 || Value(2) == 0) && DealerBlackjackCounts()) {
            AnnounceDealerBlackjack();
            break;
        }
        ++q;
        SpeakHandTotal(0);
    }
}

// A sevens bet still on a user's spot (its hand surrendered at once, or never played because the dealer's
// blackjack showed at the peek) is settled on the cards the hand holds instead of staying on the spot into
// the next round.
void SettleRemainingSevensBets() {
    if (!GetOption(OptSevensSideBet)) return;
    for (int spot : UserSpotList()) {
        if (spot < 6 || spot > 47 || Money(spot, SideBetA) <= Currency{} || Code(spot * 10) <= 0) continue;
        game.CurrentHand = spot;
        SettleSevensSideBet();
    }
}

}  // namespace

void ReturnUnsettledBustOutBets() {
    if (!game.BustOutOffered) return;
    const auto spots = UserSpotList();
    for (int spot : spots) {
        if (spot < 6 || spot > 47 || Money(spot, Insurance) <= Currency{}) continue;
        game.Bankroll += Money(spot, Insurance);
        Money(spot, Insurance) = Currency{};
        UpdateChipRack(-1, 0);
        RedrawHand(spot);
    }
    game.BustOutOffered = false;
}

namespace {

// The dealer's row of cards, between the limit sign and the control strip at the top of the table, is cleared
// for the next dealer hand.
void EraseDealerRow() {
    if (!TableGraphicsAttached()) return;
    int left = 0, right = game.TableWidth;
    const TablePresentationControls& c = TableControls();
    const double strip = TableTargets().StripLeft;
    if (c.cmdlimitback) {
        const int signRight = static_cast<int>(c.cmdlimitback->Left() + c.cmdlimitback->Width());
        if (signRight < strip) left = signRight;
    }
    if (strip > left) right = static_cast<int>(strip);
    const int y = std::max(0, std::min(game.CardPlace[0].y(), game.CardPlace[10].y()) - 3);
    EraseRect(left, y, right - left, game.CardHeight + 6);
    AddDirtyRect(left, y, right - left, game.CardHeight + 6);
}

}  // namespace

void PlayDealerHands() {
    SettleRemainingSevensBets();
    MarkActiveSpot(0);
    WaitSeconds(game.DealDelay / 3.0f);
    game.CurrentHand = 0;
    const bool multiAction = GetOption(OptMultiAction);
    if (GetOption(OptNoHoleCard) && !multiAction && Value(1) == 0 && HandHoldsLiveBet())
        DealCardToSlot(1, 1, game.DealDelay);
    ComputeHandTotals(0, 0);
    RevealDealerHoleCard();
    WaitSeconds(game.DealDelay);

    if (GetOption(OptBustOutBet) && game.DealerTotal == game.DealerHardTotal && game.DealerTotal >= 12 &&
        game.DealerTotal <= 16) {
        ShowStatusMessage(QStringLiteral(" Bust Out? "), White, 0);
        game.InsuranceOffered = -1;
        RefreshInsureTool();
        game.BustOutOffered = true;
        PaceRound(game.BetInsureWait);
        game.InsuranceOffered = 0;
        RefreshInsureTool();
        ShowStatusMessage(QString(), White, 0);
    }

    const int hands = multiAction ? (GetOption(OptMultiActionTwoBets) ? 2 : 3) : 1;
    const char* const titles[] = {"Dealer's 1st Hand", "Dealer's 2nd Hand", "Dealer's 3rd Hand"};
    const float colours[] = {16776960.0f, 65280.0f, 65535.0f};
    for (int n = 1; n <= hands; ++n) {
        game.SettlingDealerHand = n;
        int q = (GetOption(OptSevenAndAHalf) || multiAction) ? 1 : 2;
        game.SettlingBoxBase = BoxKindBases[static_cast<std::size_t>(n - 1)];
        if (n >= 2) {
            game.DealerBlackjackShown = false;
            if (game.UserSpot1 >= 6) {
                game.HandLog[game.UserSpot1].Insurance = 'N';
                game.HandLog[game.UserSpot1].Blackjack = 'N';
            }
            for (int slot = 1; slot <= 9; ++slot) {
                game.CardValues[slot] = 0;
                game.RoundCards[slot] = 0;
                game.CardCounted[slot] = 'N';
            }
            WaitSeconds(game.DealDelay);
            BeginDeferredRedraw();
            EraseDealerRow();
            // The cards drawn again below come back without the last dealer hand's outcome labels.
            ForgetOutcomeLabel(-1);
            game.DealerTotal = 0;
            game.DealerHardTotal = 0;
            // The seats' cards under the row and the up card come back over the cleared felt.
            for (int slot = 120; slot <= 419; ++slot)
                if (Value(slot) > 0) DrawCardAtSlot(slot, Code(slot), 1);
            if (Value(0) > 0) DrawCardAtSlot(0, Code(0), 1);
            FlushDeferredRedraw();
        }
        if (hands >= 2) {
            ShowStatusMessage(QString::fromLatin1(titles[n - 1]), colours[n - 1], 0);
            WaitSeconds(game.DealDelay);
        }
        if (DealerMustPlay()) DrawDealerCards(q);
        // A Bust Out bet that no dealer card has settled goes back to the rack rather than meeting the
        // outcome stage as an insurance bet.
        ReturnUnsettledBustOutBets();
        SettleAgainstDealer();
        if (game.CurrentPlayer.Block5914 != 0)
            for (int h = 6; h <= 47; ++h)
                if (Value(h * 10) >= 1) SettleHand("sweep", h);
        WaitSeconds(game.PlayerDelay);
    }
    game.SettlingDealerHand = 0;
}

}  // namespace dmbj::play
