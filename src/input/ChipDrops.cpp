// Chip drops: the walk of the user's hands for a target under the released chips, and the glide back to the rack.
#include "input/ChipDrops.h"

#include <cmath>

#include "geometry/TablePictures.h"
#include "input/MouseCommon.h"
#include "input/PointerTracking.h"
#include "platform/Dialogs.h"
#include "platform/Gdi.h"
#include "play/PlayActions.h"
#include "play/Walk.h"
#include "presentation/ChipDrag.h"
#include "presentation/Chips.h"
#include "round/BettingPhase.h"
#include "round/Timers.h"
#include "session/Options.h"
#include "session/SharedUtilities.h"
#include "shared/Options.h"
#include "strategy/PlayCheck.h"
#include "presentation/PlayTools.h"

namespace dmbj {

using namespace mouse;

namespace {

enum class Drop { Taken, NotHere, HeldBack };

bool IsHumanHand(int w) { return Owner(w) == SpotState::Human || Owner(w) == SpotState::HumanSplit; }

// What a drop leaves: nothing in the hand.
void ClearCarry() {
    game.DragSource = -1;
    game.LiftedAmount = Currency{};
    game.DragAmount = game.DragExtra1 = game.DragExtra2 = Currency{};
}

bool IsAce(int slot) { return game.CardValues[At(slot)] == 1; }
bool IsTen(int slot) { return game.CardValues[At(slot)] == 10; }

// 1. The insurance line.
Drop DropOnInsuranceLine(int w, int carried, float x, float y) {
    if (carried != -2 || Owner(w) != SpotState::Human || !InsuranceOpen()) return Drop::NotHere;
    if (Money(w, BetKind::Winnings) != Currency{} || !MayTakeInsurance(w)) return Drop::NotHere;
    const int s = w * 10;
    const bool blackjack = (IsAce(s) && IsTen(s + 1)) || (IsTen(s) && IsAce(s + 1));
    if (GetOption(OptInsureBlackjackOnly) && !blackjack && !game.BustOutOffered) return Drop::NotHere;
    const double cw = game.ChipWidth, ch = game.ChipHeight;
    const double cx = game.CardPlace[At(s)].x(), spotY = game.SeatSpotY[At(w / 6)];
    if (!(Scaled(cx - 0.5 * cw) < x && x < Scaled(cx + 2.5 * cw) && F(static_cast<int>(spotY)) < y &&
          y < Scaled(spotY + 2 * ch)))
        return Drop::NotHere;
    // The chips become this spot's own insurance amount; the difference goes to or comes from the rack.
    const auto spots = UserSpots();
    for (int k = 2; k <= 7; ++k) {
        if (spots[At(k - 1)] != w || game.DragAmount == game.InsuranceAmount[At(k)]) continue;
        game.Bankroll += game.DragAmount - game.InsuranceAmount[At(k)];
        game.DragAmount = game.InsuranceAmount[At(k)];
        break;
    }
    Money(w, BetKind::Insurance) = game.DragAmount;
    ClearCarry();
    DrawSpotBets(w, 5);
    UpdateChipRack(-1, 0);
    ShowPlayToolsNow();  // the strip offers what is left to insure or to give up at once
    game.WaitState = DecisionWaitState::RestartWait;
    bool allDone = true;
    for (int spot : spots)
        if (spot >= 6 && Money(spot, BetKind::MainBet) != Currency{} && !(Money(spot, BetKind::Insurance) > Currency{}))
            allDone = false;
    if (allDone) game.WaitState = DecisionWaitState::Decided;
    game.CurrentHand = w;
    CheckPlayDecision(static_cast<int>(PlayDecision::Insure), -1);
    return Drop::Taken;
}

// 2. The tipping line. Players taking turns lay no tip: each one's row names his seat where a lone player's tells
// his tips, so a tip would leave his money without a word (and their tournament felt draws no tipping line).
Drop DropOnTippingLine(int w, int carried, float x, float y) {
    if (Owner(w) != SpotState::Human || game.RoundInProgress || carried < 0 || !GetOption(OptTipping) ||
        game.HumanCount > 1)
        return Drop::NotHere;
    const double cw = game.ChipWidth, ch = game.ChipHeight;
    const double cx = game.CardPlace[At(w * 10)].x();
    const int yT = Round(game.SeatSpotY[At(w / 6)] + 1.3 * ch);
    if (!(Scaled(cx - 0.5 * cw) < x && x < Scaled(cx + 2.5 * cw) && F(yT) < y && y < Scaled(yT + 1.5 * ch)))
        return Drop::NotHere;
    Money(w, BetKind::Tip) += game.LiftedAmount;
    ClearCarry();
    DrawSpotBets(w, 0);
    UpdateChipRack(-1, 0);
    ArmAutoDealTimer();
    return Drop::Taken;
}

// Last round's split hands and winnings at a spot join its main bet. A split hand gives up all it holds (a
// pushed double's stake and a bonus too): it leaves the player's hands here, so nothing may stay on it.
void GatherSpotMoney(int s) {
    if (s < 6 || s > 42) return;
    Currency total = Money(s, BetKind::MainBet) + Money(s, BetKind::Winnings);
    for (int k = 1; k <= 5; ++k)
        for (int kind = BetKind::DoubleDown; kind <= BetKind::BlackjackBonus; ++kind) total += Money(s + k, kind);
    if (!(total > Money(s, BetKind::MainBet))) return;
    Money(s, BetKind::MainBet) = total;
    Money(s, BetKind::Winnings) = Currency{};
    for (int k = 1; k <= 5; ++k)
        for (int kind = BetKind::DoubleDown; kind <= BetKind::BlackjackBonus; ++kind) Money(s + k, kind) = Currency{};
    for (int k = 1; k <= 5; ++k) {
        DrawSpotBets(s + k, 0);
        game.HandOwner[At(s + k)] = SpotState::Empty;
    }
}

// 3. The side-bet circles.
Drop DropOnSideBet(int w, int carried, float x, float y) {
    if (Owner(w) != SpotState::Human || game.RoundInProgress || carried < 0) return Drop::NotHere;
    const bool twoWay = GetOption(OptOverUnder13) || GetOption(OptRedBlackSideBet);
    if (!(twoWay || GetOption(OptSevensSideBet) || GetOption(OptBlackjackSideBet) || GetOption(OptRoyalMatch)))
        return Drop::NotHere;
    const auto spots = UserSpots();
    int k = 0;
    for (int i = 1; i <= 7 && k == 0; ++i)
        if (spots[At(i - 1)] == w) k = i;
    if (k == 0) return Drop::NotHere;
    const double cw = game.ChipWidth;
    const double y0 = game.SideBetY[At(k)], ax = game.SideBetAX[At(k)], bx = game.SideBetBX[At(k)];
    const bool rowOk = Scaled(y0 - 0.5 * cw) < y && y < Scaled(y0 + 0.6 * cw);
    const bool first = rowOk && (k == 1 ? Scaled(ax - 0.7 * cw) < x && x < Scaled(ax + 0.6 * cw)
                                        : Scaled(ax - 0.5 * cw) < x && x < Scaled(ax + 0.7 * cw));
    const bool second = !first && twoWay && rowOk && Scaled(bx - 0.5 * cw) < x && x < Scaled(bx + 0.7 * cw);
    if (!first && !second) return Drop::NotHere;
    if (first) {
        const Currency sum = Money(w, BetKind::SideBetA) + game.LiftedAmount;
        QString refusal;
        if (GetOption(OptSevensSideBet) && sum != Currency(1)) refusal = QStringLiteral("Special 7's bet must be $1.");
        else if (GetOption(OptBlackjackSideBet) && sum > Currency(5))
            refusal = QStringLiteral("21 Madness bet must be $5 or less.");
        if (!refusal.isEmpty()) {
            game.Bankroll += game.LiftedAmount;
            if (carried >= 0 && carried <= 6) {
                game.RackChips[At(carried)] += game.DragChipCount;
                UpdateChipRack(carried, 0);
            } else {
                UpdateChipRack(-1, 0);
            }
            ClearCarry();
            MsgBox(refusal, vbCritical, QStringLiteral("Error"));
            ArmAutoDealTimer();
            return Drop::Taken;
        }
    }
    const int taken = first ? BetKind::SideBetA : BetKind::SideBetB;
    const int other = first ? BetKind::SideBetB : BetKind::SideBetA;
    Money(w, taken) += game.LiftedAmount;
    ClearCarry();
    for (int spot : spots) {
        if (spot < 6) continue;
        game.Bankroll += Money(spot, other);
        Money(spot, other) = Currency{};
    }
    for (int spot : spots) GatherSpotMoney(spot);
    for (int spot : spots)
        if (spot >= 6) DrawSpotBets(spot, 0);
    UpdateChipRack(-1, 0);
    ArmAutoDealTimer();
    return Drop::Taken;
}

// A double or a split by dropping the automatic amount on the hand in play. A play whose button is off is not
// made: the chips go back to the rack.
Drop DoubleOrSplitByDrop(int w) {
    const int c1 = game.CardValues[At(w * 10)], c2 = game.CardValues[At(w * 10 + 1)];
    const bool dbl = Enabled(PlayButton::Double), split = Enabled(PlayButton::Split);
    bool doubling = false;
    if (dbl && split && c1 == c2 && (c1 == 4 || c1 == 5)) {
        doubling = MsgBox(QStringLiteral("Do you wish to Double Down?"), vbYesNo + vbQuestion,
                          QStringLiteral("Split/Double")) == vbYes;
    } else {
        doubling = (dbl && (c1 == 4 || c1 == 5)) || !split || c1 != c2;
    }
    if (doubling ? !dbl : !split) return Drop::HeldBack;
    const auto decision = doubling ? PlayDecision::Double : PlayDecision::Split;
    GatePlayCorrection(static_cast<int>(decision));
    if (game.CorrectionPending) return Drop::HeldBack;
    game.CorrectionPending = true;  // the command's own gate lets it through once
    if (doubling) CmdDoubleClick();
    else CmdSplitClick();
    // A command that returned before its gate leaves the pass unused: it is not kept for a later play.
    if (game.CorrectionPending) {
        game.CorrectionPending = false;
        return Drop::HeldBack;
    }
    // The chips still in the hand were not staked (the play was refused): they go back to the rack.
    if (game.DragAmount > Currency{}) return Drop::HeldBack;
    // The double or split has staked what it needed and returned the rest to the rack.
    ClearCarry();
    return Drop::Taken;
}

// The surrender click on the bet of a hand (nothing carried).
Drop SurrenderClick(int w, int carried, float x, float y) {
    const double cw = game.ChipWidth, ch = game.ChipHeight;
    const double bx = game.BetPlace[At(w)].x(), by = game.BetPlace[At(w)].y();
    if (!(Scaled(bx + 0.9 * cw) < x && x < Scaled(bx + 2.2 * cw) && y < Scaled(by + 1.3 * ch))) return Drop::NotHere;
    if (!(Money(w, BetKind::Insurance) == Currency{} || GetOption(OptSurrenderAfterInsurance))) return Drop::NotHere;
    const bool hasCard = game.CardValues[At(w * 10)] > 0;
    const bool low = y > Scaled(by - ch);
    if (Enabled(PlayButton::Surrender) && hasCard && w == game.CurrentHand && carried == -1 && low && !InsuranceOpen()) {
        GatePlayCorrection(static_cast<int>(PlayDecision::Surrender));
        if (game.CorrectionPending) return Drop::HeldBack;
        // The same command as the button's, which judges the play and records it.
        game.CorrectionPending = true;
        CmdSurrenderClick();
        game.CorrectionPending = false;
        return Drop::Taken;
    }
    const int seat = w / 6;
    if (InsuranceOpen() && hasCard && carried == -1 && low && seat >= 1 && seat <= 7 &&
        !game.HandSurrendered[At(w)] &&
        (GetOption(OptEarlySurrenderAgainstTen) || (GetOption(OptEarlySurrender) && game.DealerUpCard == 1))) {
        game.CurrentHand = w;  // the play is judged on the hand that surrenders
        GatePlayCorrection(static_cast<int>(PlayDecision::Surrender));
        if (game.CorrectionPending) return Drop::HeldBack;
        CheckPlayDecision(static_cast<int>(PlayDecision::Surrender), -1);
        EarlySurrenderAtOffer(w);
        return Drop::Taken;
    }
    return Drop::NotHere;
}

// 4. The main betting box, a double or split on the hand in play, or the surrender click.
Drop DropOnBettingBox(int w, int carried, float x, float y) {
    const double cw = game.ChipWidth, ch = game.ChipHeight;
    const double bx = game.BetPlace[At(w)].x(), by = game.BetPlace[At(w)].y();
    const int seat = w / 6;
    if (!(Scaled(bx - 1.2 * cw) < x && x < Scaled(bx + 3.2 * cw))) return Drop::NotHere;
    int base = 0;
    if (GetOption(OptMultiAction)) {
        if (!(y < Scaled(by + 1.5 * ch))) return Drop::NotHere;
        const auto& stackY = game.SeatBetStackY[At(seat)];
        const float y1 = Scaled(stackY[1] + 2 * ch), y2 = Scaled(stackY[2] + 2 * ch);
        if (y < y2) base = GetOption(OptMultiActionTwoBets) ? 0 : Box3KindBase;
        else if (y2 < y && y < y1) base = Box2KindBase;
    } else {
        const double spotY = game.SeatSpotY[At(seat)];
        if (!(Scaled(spotY + ch) < y && y < Scaled(by + 1.8 * ch))) return Drop::NotHere;
    }
    if (Owner(w) == SpotState::Human && carried >= 0 && BetsOpen()) {
        Money(w, base + BetKind::MainBet) += game.LiftedAmount;
        ClearCarry();
        DrawSpotBets(w, 0);
        UpdateChipRack(-1, 0);
        ArmAutoDealTimer();
        return Drop::Taken;
    }
    if (carried == -2 && w == game.CurrentHand) return DoubleOrSplitByDrop(w);
    return SurrenderClick(w, carried, x, y);
}

}  // namespace

bool DropCarriedChips(int carried, int /*button*/, int /*shift*/, float x, float y) {
    for (int w = 6; w <= 47; ++w) {
        if (!IsHumanHand(w)) continue;
        if (game.HumanCount >= 2 && w / 6 != game.TurnPlayer) continue;
        for (auto target : {DropOnInsuranceLine, DropOnTippingLine, DropOnSideBet, DropOnBettingBox}) {
            const Drop d = target(w, carried, x, y);
            if (d == Drop::Taken) return true;
            if (d == Drop::HeldBack) return false;
        }
    }
    return false;
}

void ReturnChipsToRack(int carried, int button, int shift, float x, float y) {
    if (carried != -1) {
        int t = carried;
        if (carried < 0 || carried >= 999) {
            const Currency amount = game.LiftedAmount;
            t = amount > Currency(99) ? 4 : amount > Currency(4) ? 2 : 1;
        }
        const Currency credit = game.LiftedAmount;
        const float cw = F(game.ChipWidth);
        float dx = StackX(t) - x;
        if (dx < 0) dx += cw;
        const float dy = StackY(t) - y + F(game.ChipStep);
        float gy = y + F(game.ChipStep);
        game.DragSource = carried;
        double steps = game.BetInsureWait * (std::fabs(dx) < F(game.TableWidth) / 3 ? 4 : 6) * 5 * game.AnimStepFactor;
        int n = Round(Round(steps) / 14.0);
        if (std::fabs(dx) < cw) n = 1;
        n = std::max(1, n);
        if (dx != 0) {
            // No press takes chips while these glide back; the glide's own moves draw them.
            game.ChipGlideRunning = true;
            for (int i = 1; i <= n; ++i) {
                const float gx = x + dx * static_cast<float>(i) / static_cast<float>(n);
                gy += dy / static_cast<float>(n);
                TableMouseMove(button, shift, F(Round(gx)), F(Round(gy)));
                WaitSeconds(0.004f);
            }
            game.ChipGlideRunning = false;
        }
        game.DragSource = -1;
        if (game.DragSaveX > 0) {
            const TableDrawTargets& targets = TableTargets();
            for (GdiHandle target : {targets.Back, targets.Screen})
                if (target != 0)
                    BitBlt(target, game.DragSaveX, game.DragSaveY, game.ChipWidth, game.DragSaveHeight,
                           ChipSaveArea().hDC(), 0, 0, SRCCOPY);
            game.DragSaveX = 0;
        }
        game.Bankroll += credit;
        game.LiftedAmount = Currency{};
        if (carried >= 0 && carried < 999) {
            game.RackChips[At(carried)] += game.DragChipCount;
            UpdateChipRack(carried, 0);
        } else {
            UpdateChipRack(-1, 0);
        }
        game.DragAmount = game.DragExtra1 = game.DragExtra2 = Currency{};
    }
    if (game.WaitState == DecisionWaitState::Hold) game.WaitState = DecisionWaitState::RestartWait;
    ArmAutoDealTimer();
}

}  // namespace dmbj
