// Settlement of one hand: bonuses, the outcome label, chips, the play-log entry, folding and removal.
#include "geometry/TablePictures.h"
#include "platform/Currency.h"
#include "shared/Codes.h"
#include "presentation/BackBuffer.h"
#include "presentation/CardDrawing.h"
#include "presentation/Chips.h"
#include "presentation/Sound.h"
#include "round/Pace.h"
#include "geometry/ShoePictures.h"
#include "presentation/CutCard.h"
#include "presentation/HandRemoval.h"
#include "play/MoneyTable.h"
#include "play/PlayInternal.h"
#include "play/Settlement.h"
#include "presentation/OutcomeLabels.h"
#include "round/TournamentPanel.h"
#include "session/Options.h"

namespace dmbj {

using namespace play;

namespace {

bool Is(const QString& outcome, const char* text) { return outcome == QLatin1String(text); }

// Whether the outcome ends the hand for the play log. A surrender does outside Multi-Action with early
// surrender, or with late surrender while the dealer's ace or ten is unchecked; and a surrender settled at
// once under any other rule, since such a hand is never settled again.
bool OutcomeIsFinal(const QString& outcome, int hand) {
    if (Is(outcome, " Bust ") || Is(outcome, " 21 ") || game.SettlingDealerHand > 0) return true;
    if (!Is(outcome, " Surrender ") || GetOption(OptMultiAction)) return false;
    const bool settledAtOnce = hand >= 0 && hand < state::HandCount && game.SurrenderSettled[static_cast<std::size_t>(hand)];
    return GetOption(OptEarlySurrender) || (GetOption(OptLateSurrender) && !game.DealerShowsAceOrTen) || settledAtOnce;
}

// Takes a hand off a standard table: its rectangle, stretched over every picture of its cards, is erased; the
// cards of other hands that the rectangle reached (a neighbour's hand reaching into the seat's room, the
// dealer's cards) are drawn again inside it, and the rectangle is shown. The hand's cards are gone from the
// table for the rest of the round, except for a hand settled against one of the Multi-Action dealer's hands,
// which comes back to be settled against his next. (A hand taken off before the dealer plays, a bust or a paid
// blackjack, has had every box settled.) A sweep erases nothing: the round's end repaints the seats.
void TakeHandOffStandardTable(int hand, QRect rect, bool sweep) {
    if (!sweep) {
        const QRect pictures = HandPicturesRect(hand);
        rect = rect.isValid() ? rect.united(pictures) : pictures;
        if (!GetOption(OptMultiAction) || !game.FinalSettlementRunning) MarkHandGone(hand);
    }
    EraseRect(rect.x(), rect.y(), rect.width(), rect.height());
    RedrawHandsReachedBy(rect, hand);
    const int shown = std::min(rect.height(), game.TableHeight - rect.y());
    if (shown > 0) CopyRectToScreen(rect.x(), rect.y(), rect.width(), shown);
}

}  // namespace

namespace play {

void LayOutcomeLabel(const QString& outcome, int hand) { DrawOutcomeLabel(outcome, hand); }

void RemoveHandFromTable(const QString& outcome, int hand) {
    if (Is(outcome, " Lose ") || Is(outcome, " Bust ")) {
    } else if (Is(outcome, " Push ")) {
        PlaySoundEffect(SoundEffect::Push);
    } else {
        PlaySoundEffect(SoundEffect::Chips);
    }
    if (hand == 0) {
        PaceRound(game.PayoffDelay / 2.0f);
        return;
    }
    // The label laid on the hand leaves with it.
    if (!Is(outcome, "sweep")) ForgetOutcomeLabel(hand);
    const int seat = hand / 6;
    // The hand's cards leave the table picture (a sweep erases nothing: the round's end repaints the seats).
    const bool drawn = TableGraphicsAttached();
    const bool lifelike = GetOption(OptLifelike);
    const bool holdsCard = Value(hand * 10) != 0;
    QRect rect = Is(outcome, "sweep") ? QRect() : HandCardRect(hand);
    const RegionRect cut = RegionRectangle(8);
    const auto cutOverlaps = [&] {
        return cut.X != 9999 && !rect.isEmpty() &&
               cut.X + 45.0 * game.TableScaleNum / std::max(1, game.TableScaleDen) > rect.x() &&
               cut.X < rect.x() + rect.width() && cut.Y < rect.y() + rect.height();
    };
    if (game.SeatSplitCount[static_cast<std::size_t>(seat)] == 0) {
        const bool lifelikeRemoval = lifelike && holdsCard && !GetOption(OptHeadsUp);
        if (drawn) {
            // The cut card lying where the hand's cards were goes with them.
            const bool besideSeatFour = game.CutCardOut > 0 && game.SeatCount == 6 && hand * 10 >= 240 && hand * 10 <= 299;
            if ((!GetOption(OptHeadsUp) && game.CurrentDealerSide == DealerSide::Top && cutOverlaps() &&
                 hand != game.SeatCount * 6) ||
                besideSeatFour) {
                const CutCardPlacement place = CutCardPlace();
                AddDirtyRect(place.X, place.Y, game.CardWidth, game.CardHeight);
                EraseRect(place.X, place.Y, game.CardWidth, game.CardHeight);
                FlushDeferredRedraw();
            }
            if (GetOption(OptHeadsUp)) {
                ClearHandCards(hand);
                CopyRectToScreen(rect.x(), rect.y(), rect.width(), rect.height());
            } else if (!lifelike) {
                TakeHandOffStandardTable(hand, rect, Is(outcome, "sweep"));
            } else if (lifelikeRemoval) {
                rect = LifelikeHandRect(hand);
                LifelikeScreenUpdate(hand, rect, true, false);
            }
        }
        if (lifelike && holdsCard && !Is(outcome, "sweep")) {
            // The Lifelike removal moves the lost chips itself, so the final steps move none.
            if (Is(outcome, " Bust ") || Is(outcome, " Lose ")) {
                AnimateChipMove(game.CurrentHand, -1, game.SettledMainBet, 0, 0);
                PlaySoundEffect(SoundEffect::ChipIn);
            } else if (Is(outcome, " Surrender ")) {
                AnimateChipMove(game.CurrentHand, -1, Half(game.SettledMainBet), 0, 0);
                PlaySoundEffect(SoundEffect::ChipIn);
            }
            game.SettledMainBet = Currency{};
        }
        if (drawn && lifelikeRemoval) {
            rect = GatherHandCards(hand, rect);
            FlyHandToTray(hand, false);
        }
        if (drawn && hand == 18 && game.SeatCount == 6 && game.CurrentDealerSide == DealerSide::Right)
            for (int slot : {131, 161})
                if (Value(slot) > 0) DrawCardAtSlot(slot, Code(slot), 1);
        DrawSpotBets(hand, 0);
    } else if (holdsCard) {
        if (drawn) {
            if (lifelike && GetOption(OptAnimateDealerCards)) rect = GatherHandCards(hand, LifelikeHandRect(hand));
            BeginDeferredRedraw();
            if (GetOption(OptHeadsUp))
                ClearHandCards(hand);
            else
                EraseRect(rect.x(), rect.y(), rect.width(), rect.height());
            AddDirtyRect(rect.x(), rect.y(), rect.width(), rect.height());
        }
        DrawSpotBets(game.CurrentHand, 0);
        if (drawn) {
            // The cut card's region under the removed hand is put back.
            auto& r = game.SeatDirtyRect[8];
            if (game.CurrentDealerSide == DealerSide::Top && cutOverlaps()) {
                RestoreBackgroundClipped(TableTargets().Back, r[0], r[1], r[2] - r[0], r[3] - r[1]);
                CopyRectToScreen(r[0], r[1], r[2] - r[0], r[3] - r[1]);
                r[0] = 9999;
            }
            for (int slot = seat * 60; slot <= seat * 60 + 49; ++slot)
                if (Value(slot) > 0) DrawCardAtSlot(slot, Code(slot), 1);
            // The labels of the seat's other hands lie on the cards just drawn again.
            for (int h = seat * 6; h <= seat * 6 + 4; ++h)
                if (h != hand) RelayHandOutcomeLabel(h);
            // The dealer's cards where the erased rectangle reached them, with the dealer's outcome on them.
            if (Value(4) == 0 && game.FinalSettlementRunning && Value(0) > 0) RedrawHandsReachedBy(rect, hand, true);
            RedrawAroundRemovedSplitHand(hand);
            if (lifelike) RedrawDealerCardsUnder(rect);
        }
        for (int k = 0; k <= 4; ++k) DrawSpotBets(seat * 6 + k, 1);
        if (drawn) {
            FlushDeferredRedraw();
            if (lifelike) FlyHandToTray(hand, true);
        }
    }
    DrawDiscardTray(0);
}

}  // namespace play

void SettleHand(const char* outcome, int hand) {
    QString text = QString::fromLatin1(outcome);
    SettleHand(text, hand);
}

void SettleHand(QString& outcome, int hand) {
    if (hand < 0 || hand > 47) return;
    if (Is(outcome, "sweep")) {
        RemoveHandFromTable(outcome, hand);
        return;
    }
    game.ActiveBonusSet = GetOption(OptSpanish21) ? 1 : 0;
    // Under Multi-Action the hand is settled once for each box, against the box's own dealer hand: each box is
    // paid its bonus on its own bet.
    if (hand > 0) ApplyBonusRules(outcome, hand);
    LayOutcomeLabel(outcome, hand);
    // The tournament panel counts what lies on a seat's spots: a bet the outcome took leaves the count with it.
    if (game.TournamentMode) ShowTournamentPanel();
    WaitSeconds(game.PayoffDelay);
    const int ch = game.CurrentHand;
    if (Is(outcome, " Win ") && ch >= 0 && ch <= 47) {
        Currency won = Money(ch, DoubleWinnings) + Money(ch, Winnings);
        const int sb = game.SettlingBoxBase;
        if (sb != 0) won += Money(ch, sb + 1) + Money(ch, sb + 3);
        AnimateChipMove(-1, ch, won, 0, 0);
    }
    const int seat = hand / 6;
    if (hand > 0 && OutcomeIsFinal(outcome, hand)) {
        const SpotState owner = Owner(hand);
        if (owner == SpotState::Human || (owner == SpotState::HumanSplit && game.HandLog[static_cast<std::size_t>(hand)].Bet > 0))
            CompleteHandLogEntry(outcome, hand);
    }
    if (hand > 0 && game.SeatSplitCount[static_cast<std::size_t>(seat)] > 1) FoldHandColumns(hand);

    const bool multiAction = GetOption(OptMultiAction);
    const bool early = GetOption(OptEarlySurrender), late = GetOption(OptLateSurrender);
    const bool removeNow =
        ((game.CurrentPlayer.Block5914 != -1 || (Is(outcome, " Bust ") && !game.FinalSettlementRunning)) &&
         (!game.DealerShowsAceOrTen || (!GetOption(OptKeepBustedSplitBet) && !multiAction))) ||
        (Is(outcome, " Surrender ") && !multiAction && (early || (late && !game.DealerShowsAceOrTen))) ||
        (Is(outcome, " 21 ") && !multiAction);
    if (removeNow) {
        RemoveHandFromTable(outcome, hand);
        if (hand == 0) return;
    } else {
        if (hand == 0) {
            PaceRound(game.PayoffDelay / 2.0f);
            return;
        }
        DrawSpotBets(hand, 2);
        if (TableGraphicsAttached()) {
            if (ScreenUpdates().ErasedY != 0) FlushErasedRect();
            const int s0 = hand * 10;
            if (Money(hand, Insurance) > Currency{})
                for (int slot = s0 + 10; slot <= s0 + 49 && slot < state::CardSlotCount; ++slot)
                    if (Value(slot) > 0) DrawCardAtSlot(slot, Code(slot), 1);
            for (int slot = s0; slot <= s0 + 9; ++slot)
                if (Value(slot) > 0) DrawCardAtSlot(slot, Code(slot), 1);
            // The cards just drawn again cover the label laid on them.
            RelayOutcomeLabel();
        }
        for (int k = 0; k <= 4; ++k) DrawSpotBets(seat * 6 + k, 1);
        if (ScreenUpdates().DeferRedraw) FlushDeferredRedraw();
    }
    if (TableGraphicsAttached() && GetOption(OptLifelike) && !GetOption(OptAnimateDealerCards) &&
        game.SeatSplitCount[static_cast<std::size_t>(seat)] == 0) {
        const QRect rect = LifelikeHandRect(hand);
        EraseRectAndShow(rect.x(), rect.y(), rect.width(), rect.height());
        RedrawDealerCardsUnder(rect);
    }

    const int spots[] = {game.UserSpot1, game.UserSpot2, game.UserSpot3, game.UserSpot4,
                         game.UserSpot5, game.UserSpot6, game.UserSpot7};
    for (int k = 0; k < 7; ++k)
        if (spots[k] >= 6 && spots[k] == seat * 6) game.SpotMoneyAfterRound[static_cast<std::size_t>(k)] = SeatMoneyOnTable(seat);
    const bool noSplits = game.SeatSplitCount[static_cast<std::size_t>(seat)] == 0;
    if ((Is(outcome, " Lose ") || Is(outcome, " Bust ")) && noSplits && game.SettledMainBet != Currency{}) {
        AnimateChipMove(ch, -1, game.SettledMainBet, 0, 0);
        PlaySoundEffect(SoundEffect::ChipIn);
    }
    if (Is(outcome, " Surrender ")) {
        AnimateChipMove(ch, -1, Half(game.SettledMainBet), 0, 0);
        PlaySoundEffect(SoundEffect::ChipIn);
    }
    if (game.TournamentMode) ShowTournamentPanel();
    WaitSeconds(game.PayoffDelay);
}

}  // namespace dmbj
