// Split: the pair's second card goes to a new hand of the seat with a bet equal to the first.
#include <algorithm>

#include "geometry/ControlStrip.h"
#include "geometry/TablePictures.h"
#include "platform/Currency.h"
#include "shared/Codes.h"
#include "presentation/BackBuffer.h"
#include "presentation/CardDrawing.h"
#include "presentation/Chips.h"
#include "presentation/StatusLine.h"
#include "round/Tournament.h"
#include "play/HandRows.h"
#include "play/HandRules.h"
#include "play/PlayActions.h"
#include "play/PlayButtons.h"
#include "play/PlayInternal.h"
#include "play/Settlement.h"
#include "play/Walk.h"
#include "presentation/SplitSlides.h"
#include "session/Options.h"

namespace dmbj {

using namespace play;

namespace play {

void MoveCard(int from, int to) {
    if (from < 0 || to < 0 || from >= state::CardSlotCount || to >= state::CardSlotCount || from == to) return;
    const auto a = static_cast<std::size_t>(from), b = static_cast<std::size_t>(to);
    game.CardValues[b] = game.CardValues[a];
    game.TableCards[b] = game.TableCards[a];
    game.RoundCards[b] = game.RoundCards[a];
    game.CardMark[b] = game.CardMark[a];
    game.SlotShoeIndex[b] = game.SlotShoeIndex[a];
    game.CardCounted[b] = game.CardCounted[a];
    game.CardValues[a] = 0;
    game.TableCards[a] = 0;
    game.RoundCards[a] = 0;
    game.CardMark[a] = 0;
    game.SlotShoeIndex[a] = 0;
    game.CardCounted[a] = 'N';
}

}  // namespace play

namespace {

// Hand k = 1 of the seat moves to k = 2 with its first two cards, log fields, bets and owner.
void MoveFirstSplitHand(int seatHand, bool computerSeat) {
    const int from = seatHand + 1, to = seatHand + 2;
    MoveCard(from * 10, to * 10);
    MoveCard(from * 10 + 1, to * 10 + 1);
    auto& logFrom = game.HandLog[static_cast<std::size_t>(from)];
    auto& logTo = game.HandLog[static_cast<std::size_t>(to)];
    logTo.Bet = logFrom.Bet;
    logTo.Tips = logFrom.Tips;
    logTo.Split = logFrom.Split;
    for (int k : {MainBet, Box2MainBet, Box3MainBet, Tip}) {
        Money(to, k) = Money(from, k);
        Money(from, k) = Currency{};
    }
    // What the hand's row is to record goes with it.
    game.ChangeForHandRow[static_cast<std::size_t>(to)] += game.ChangeForHandRow[static_cast<std::size_t>(from)];
    game.ChangeForHandRow[static_cast<std::size_t>(from)] = Currency{};
    game.HandOwner[static_cast<std::size_t>(from)] = SpotState::Empty;
    game.HandOwner[static_cast<std::size_t>(to)] = computerSeat ? SpotState::ComputerSplit : SpotState::HumanSplit;
    DrawSpotBets(from, 0);
    DrawSpotBets(to, 1);
}

// The split on the table picture of a classic table: the cut card is taken off when the new hand reaches it,
// and on the first and third split the card's old place is erased and the seat drawn again in one copy.
void ShowSplitOnTable(int seat, int source, int newHand, QPoint firstPlace, QPoint secondPlace) {
    if (!TableGraphicsAttached()) return;
    const int newSlot = newHand * 10;
    const RegionRect cut = RegionRectangle(8);
    if (game.CutCardOut > 0 && cut.X != 9999 &&
        game.CardPlace[static_cast<std::size_t>(newSlot)].x() < cut.X + cut.X + cut.Width) {
        RestoreBackgroundClipped(TableTargets().Back, cut.X, cut.Y, cut.Width, cut.Height);
        CopyRectToScreen(cut.X, cut.Y, cut.Width, cut.Height);
        game.SeatDirtyRect[8][0] = 9999;
    }
    if (SplitSpreadsSeat() && game.SplitCount == 0) {
        SlidePairApart(seat, firstPlace, secondPlace, game.CardPlace[static_cast<std::size_t>(source)]);
        return;
    }
    if (SplitSpreadsSeat() && game.SplitCount == 1) {
        SlideSecondSplit(seat, game.CurrentHand != seat * 6 + 2);
        return;
    }
    const int f = seat * 60;
    if (game.SplitCount == 1) {
        // The second split moved hand 1 to hand 2: the seat's hands are cleared and drawn again.
        const QPoint pb = game.CardPlace[static_cast<std::size_t>(f + 11)];
        const int currentY = game.CardPlace[static_cast<std::size_t>(std::clamp(game.CurrentHand * 10, 0, 480))].y();
        int top = 0, height = 0;
        if (game.SeatLayoutKind[static_cast<std::size_t>(seat)] == 0)
            top = pb.y(), height = currentY - pb.y() + game.CardHeight;
        else
            top = game.CardPlace[static_cast<std::size_t>(f)].y(), height = pb.y() + game.CardHeight - currentY;
        const int x10 = game.CardPlace[static_cast<std::size_t>(f + 10)].x();
        if (!GetOption(OptHeadsUp)) {
            const int left = x10 - game.CrosswiseShift, width = 2 * game.CardWidth + 3 * game.CrosswiseShift + 6;
            BeginDeferredRedraw();
            EraseRect(left, top, width, height);
            AddDirtyRect(left, top, width, height);
        } else {
            const int width = game.CardWidth + game.CrosswiseShift;
            EraseRect(x10, top, width, height);
            BeginDeferredRedraw();
            AddDirtyRect(x10, top, width, height);
        }
        DrawSpotBets(game.CurrentHand, 0);
        DrawSpotBets(game.CurrentHand + 1, 0);
        DrawSpotBets(game.CurrentHand + 2, 1);
        for (int slot = f; slot <= f + 9; ++slot)
            if (Value(slot) > 0) DrawCardAtSlot(slot, Code(slot), 1);
        if (Value(newSlot - 10) > 0) DrawCardAtSlot(newSlot - 10, Code(newSlot - 10), 1);
        FlushDeferredRedraw();
        WaitSeconds(game.PlayerDelay / 2.0f);
        return;
    }
    if (game.SplitCount != 2 && game.SplitCount != 0) return;
    const QPoint pb = game.CardPlace[static_cast<std::size_t>(source)];
    EraseRect(pb.x(), pb.y(), game.CardWidth, game.CardHeight);
    BeginDeferredRedraw();
    AddDirtyRect(pb.x(), pb.y(), game.CardWidth, game.CardHeight);
    for (int k : {0, 2, 3}) DrawSpotBets(seat * 6 + k, 1);
    if (Money(seat * 6 + 4, Tip) > Currency{}) DrawSpotBets(seat * 6 + 4, 1);
    for (int slot = f; slot <= f + 49; ++slot)
        if (Value(slot) > 0) DrawCardAtSlot(slot, Code(slot), 1);
    FlushDeferredRedraw();
}

}  // namespace

void CmdSplitClick() {
    FocusControlStrip();
    const int h0 = game.CurrentHand;
    const bool usersHand = IsUserHand(h0);
    if (usersHand && (game.HitInProgress || game.PlayActionRunning)) return;
    GatePlayCorrection(static_cast<int>(PlayDecision::Split));
    if (game.CorrectionPending) return;
    if (game.SplitCount >= 3) return;
    // No other play command reaches the seat until the split is done: the sevens payout and the slides let
    // window events run.
    if (usersHand) game.PlayActionRunning = true;
    SettleSevensSideBet();
    MarkActiveSpot(0);

    const bool tournament = !IsNormalPlay();
    const bool tipFollows = GetOption(OptTipsFollowBet);
    const bool chipsInHand = game.DragAmount > Currency{};
    if (usersHand) {
        const Currency newBets = Money(h0, MainBet) + Money(h0, Box2MainBet) + Money(h0, Box3MainBet) +
                                 (tipFollows ? Money(h0, Tip) : Currency{});
        if (chipsInHand) {
            // In a tournament the chips in hand and the rack together must pay for the new hand's bets.
            const Currency carried = game.DragAmount + game.DragExtra1 + game.DragExtra2;
            // In normal play they are taken even when the rack goes below 0; a tournament's rack never does.
            if (tournament && (Money(h0, MainBet) > game.DragAmount || carried + game.Bankroll < newBets)) {
                MsgBox(QStringLiteral("Not enough money left."), vbCritical, QStringLiteral("Error"));
                game.Bankroll += game.DragAmount + game.DragExtra1 + game.DragExtra2;
                game.DragAmount = Currency{};
                game.DragExtra1 = Currency{};
                game.DragExtra2 = Currency{};
                UpdateChipRack(-1, 0);
                game.PlayActionRunning = false;
                return;
            }
            // The chips in hand pay for the new hand; what they do not cover comes from the rack, and what is
            // left over goes back to it.
            game.Bankroll += game.DragAmount + game.DragExtra1 + game.DragExtra2 - newBets;
        } else {
            if (tournament && (Money(h0, MainBet) > game.Bankroll || newBets > game.Bankroll)) {
                MsgBox(QStringLiteral("Not enough money left."), vbCritical, QStringLiteral("Error"));
                game.PlayActionRunning = false;
                return;
            }
            game.Bankroll -= newBets;
        }
        UpdateChipRack(-1, 0);
    }
    game.DragAmount = Currency{};
    const int seat = game.CurrentSeat;
    const int seatHand = seat * 6;
    const bool computerSeat = Owner(seatHand) != SpotState::Human;
    CheckPlayDecision(static_cast<int>(PlayDecision::Split), -1);

    // The places of the pair before anything moves.
    const auto placeOf = [](int slot) { return game.CardPlace[static_cast<std::size_t>(std::clamp(slot, 0, 480))]; };
    const QPoint firstPlace = placeOf(game.NextCardSlot - 2), secondPlace = placeOf(game.NextCardSlot - 1);
    int newHand = 0;
    if (game.SplitCount == 0) {
        TurnUpHandCards(seat * 60, QStringLiteral("U"));
        SpreadSeatForSplit(seat, secondPlace);
        newHand = game.CurrentHand + 1;
    } else if (game.SplitCount == 2) {
        newHand = seatHand + 4;
    } else {
        newHand = seatHand + 3;
        if (game.CurrentHand == seatHand + 1) {
            game.NextCardSlot += 10;
            MoveFirstSplitHand(seatHand, computerSeat);
            game.CurrentHand = seatHand + 2;
            MarkActiveSpot(game.NextCardSlot - 1);
        } else {
            MoveFirstSplitHand(seatHand, computerSeat);
            DrawSpotBets(seatHand + 2, 1);
        }
    }
    const int h = game.CurrentHand;
    game.HandLog[static_cast<std::size_t>(newHand)].Split = 'Y';
    game.NextCardSlot -= 1;
    const int source = game.NextCardSlot;
    MoveCard(game.NextCardSlot, newHand * 10);
    for (int k : {MainBet, Box2MainBet, Box3MainBet}) Money(newHand, k) = Money(h, k);
    if (tournament && computerSeat && seat >= 1 && seat <= 7) game.SeatStake[static_cast<std::size_t>(seat)] += Money(newHand, MainBet);
    if (tipFollows) Money(newHand, Tip) = Money(h, Tip);
    // The new hand's stake lies on the table: the label under the seat counts it off at once.
    ShowSeatChipTotals(seat);
    game.DragExtra1 = Currency{};
    game.DragExtra2 = Currency{};
    game.HandOwner[static_cast<std::size_t>(newHand)] = computerSeat ? SpotState::ComputerSplit : SpotState::HumanSplit;
    // The new hand's tip left the player's money with its bet; its own row records it.
    if (usersHand && tipFollows) KeepChangeForHandRow(newHand, -Money(newHand, Tip));
    ShowSplitOnTable(seat, source, newHand, firstPlace, secondPlace);
    // On a standard table the new hand's bet comes from the rack, unless the chips were carried to the spot.
    const bool computersFirstHand = computerSeat && h == seatHand;
    if (!computersFirstHand && !chipsInHand && !SplitSpreadsSeat()) AnimateChipMove(-2, newHand, Money(h, MainBet), 0, 0);
    DrawSpotBets(newHand, 1);
    WaitSeconds(game.PlayerDelay / 2.0f);
    game.CardCounted[static_cast<std::size_t>(newHand * 10)] = 'Y';
    DrawCardAtSlot(newHand * 10, Code(newHand * 10), 1);
    WaitSeconds(game.PlayerDelay / 2.0f);

    game.SplitCount += 1;
    game.SeatSplitCount[static_cast<std::size_t>(h / 6)] = game.SplitCount;

    game.PlayActionRunning = false;
    const float saved = game.PlayerDelay;
    game.PlayerDelay = 0.0f;
    const int calls = WalkCalls();
    if (!GetOption(OptSevenAndAHalf)) HitCurrentHand();
    game.PlayerDelay = saved;
    if (WalkCalls() != calls || !game.RoundInProgress) return;
    WaitSeconds(game.PlayerDelay);
    // A decision given during that pause may have ended the hand and moved the walk on.
    if (WalkCalls() != calls || !game.RoundInProgress) return;
    MarkActiveSpot(game.NextCardSlot - 1);

    const int f = game.NextCardSlot - 2;
    if (DoubleAllowed(f) && GetOption(OptDoubleAfterSplit)) SetPlayButtonState(PlayButton::Double, -1);
    const bool noFurther = !SplitAllowed(f) || game.SplitCount == 3 ||
                           (game.SplitCount == 2 && GetOption(OptResplitToThreeHands)) ||
                           (!GetOption(OptResplitToFourHands) && !GetOption(OptResplitToThreeHands)) ||
                           (Value(f + 1) == 1 && !GetOption(OptResplitAces));
    const bool hitAces = GetOption(OptHitSplitAces);
    if (noFurther) {
        SetPlayButtonState(PlayButton::Split, 0);
        if (!hitAces && Value(f) == 1) {
            SetPlayButtonState(PlayButton::Split, 0);
            SetPlayButtonState(PlayButton::Double, 0);
            SetPlayButtonState(PlayButton::Hit, 0);
            FinishHandDecision();
            return;
        }
    } else {
        SetPlayButtonState(PlayButton::Split, -1);
        if (!hitAces && Value(f + 1) == 1) {
            SetPlayButtonState(PlayButton::Hit, 0);
            SetPlayButtonState(PlayButton::Double, 0);
        }
    }
    if (!hitAces && Value((game.NextCardSlot / 10) * 10) == 1) SetPlayButtonState(PlayButton::Hit, 0);
}

}  // namespace dmbj
