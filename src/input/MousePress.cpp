// The mouse press on the table: popups closed, chips taken into the hand, or a gesture started.
#include "input/MousePress.h"

#include <QRect>
#include <algorithm>

#include "builder/PopupPanelControls.h"
#include "geometry/TableWindow.h"
#include "input/MouseCommon.h"
#include "input/PointerTracking.h"
#include "platform/Dialogs.h"
#include "platform/Pointer.h"
#include "play/MoneyTable.h"
#include "play/PlayActions.h"
#include "presentation/Chips.h"
#include "presentation/TableControls.h"
#include "round/BettingPhase.h"
#include "round/HotSeat.h"
#include "round/SideBets.h"
#include "round/Timers.h"
#include "session/Options.h"
#include "shared/Options.h"

namespace dmbj {

using namespace mouse;

namespace {

// Each popup has its own flag in game, so a press with nothing open changes nothing. The flag of
// the statistics panels is cleared even when the table window does not exist; only the drawing
// needs the window.
void ClosePopups() {
    TableForm* w = TableWindow().Peek();
    if (game.StatPopupShown) {
        if (w)
            if (PopupPanelControls* p = PopupPanelsOf(w))
                for (int t = 0; t <= 4; ++t) p->pnlPeekN(t).SetVisible(false);
        game.StatPopupShown = false;
    }
    if (game.CountPeekShown && w) {
        w->pnlpeek->SetVisible(false);
        w->pnlpeek->Refresh();
    }
    if (game.ChipCountShown) {
        if (Panel3D* p = TableControls().pnlnum) p->SetVisible(false);
        game.ChipCountShown = false;
        game.ChipCountValue = -1;
        game.ChipCountStack = -1;
    }
}

bool SideBetOn() {
    // Any of these five options puts circle A in use. LiftBet tests circle B for two of them only,
    // over/under 13 and red/black.
    return GetOption(OptOverUnder13) || GetOption(OptRoyalMatch) || GetOption(OptSevensSideBet) ||
           GetOption(OptRedBlackSideBet) || GetOption(OptBlackjackSideBet);
}

// The user's spot number 1..7 of a hand, 0 when the hand is none of them.
int UserSpotNumber(int hand) {
    const auto spots = UserSpots();
    // The list holds 0 for a spot the user lacks, so hand 0 would match such an entry; LiftBet
    // asks only about hands 6 to 47.
    for (int k = 0; k < 7; ++k)
        if (spots[At(k)] == hand) return k + 1;
    return 0;
}

// The area tested is a rectangle around the centre, a little deeper below than above, with its
// edges excluded. With a chip 40 wide and the centre at (100, 200) it takes x between 80 and 120
// and y between 180 and 224.
bool InCircle(float x, float y, int cx, int cy) {
    const double cw = game.ChipWidth;
    return Scaled(cx - 0.5 * cw) < x && x < Scaled(cx + 0.5 * cw) && Scaled(cy - 0.5 * cw) < y &&
           y < Scaled(cy + 0.6 * cw);
}

// Lifts a bet off one of the user's spots; false when no hand lifts.
bool LiftBet(float x, float y) {
    const int sourceBefore = game.DragSource;
    const double cw = game.ChipWidth, ch = game.ChipHeight, step = game.ChipStep;
    const bool multiAction = GetOption(OptMultiAction);
    // Positions 6 to 47 are seats 1 to 7 with six hands each, so h / 6 gives the seat: hand 20
    // belongs to seat 3. A hand that fails a test below is passed over and the search goes on to
    // the next.
    for (int h = 6; h <= 47; ++h) {
        if (Owner(h) != SpotState::Human && Owner(h) != SpotState::HumanSplit) continue;
        const int seat = h / 6;
        // Players taking turns lift only their own bets, and only in their turn, when the rack holds their chips.
        if (game.HumanCount >= 2 && (seat != game.TurnPlayer || RackSeat() == 0)) continue;
        int box = 1, base = 0;
        const auto& stackY = game.SeatBetStackY[At(seat)];
        // The three boxes of a Multi-Action seat lie above one another, box 3 at the top. The base
        // of the chosen box shifts the bet kinds below to that box's entries in the money table.
        if (multiAction) {
            if (y < Scaled(stackY[2] + 2 * ch)) {
                box = 3;
                base = Box3KindBase;
            } else if (Scaled(stackY[2] + 2 * ch) < y && y < Scaled(stackY[1] + 2 * ch)) {
                box = 2;
                base = Box2KindBase;
            }
        }
        const double bx = game.BetPlace[At(h)].x(), by = game.BetPlace[At(h)].y();
        const double spotY = game.SeatSpotY[At(seat)];
        bool inside = false;
        // This is only a rough area around the hand; the exact bet is chosen further down. With
        // the bet place at x 300 and a chip 40 wide it spans 252 to 428 on Multi-Action, 176 to
        // 496 heads-up and 228 to 428 otherwise.
        if (multiAction) {
            inside = Scaled(bx - 1.2 * cw) < x && x < Scaled(bx + 3.2 * cw) && y < Scaled(by + 1.5 * ch);
        } else {
            const bool headsUp = GetOption(OptHeadsUp);
            const double left = headsUp ? bx - 3.1 * cw : bx - 1.8 * cw, right = headsUp ? bx + 4.9 * cw : bx + 3.2 * cw;
            inside = Scaled(left) < x && x < Scaled(right) && Scaled(spotY + ch) < y && y < Scaled(by + 1.5 * ch);
        }
        if (!inside) continue;
        const int region = game.HandStackRegion[At(h)][At(box)];
        // The left column starts as winnings and the right one as the main bet.
        int kind = base + BetKind::Winnings;
        if (x > Scaled(bx + cw)) kind = base + BetKind::MainBet;
        // A blackjack bonus on the hand switches off the step to the lower kind. Without one, a
        // pointer above the stack region, or an empty entry, moves the choice two kinds down, for
        // example from the main bet to the entry two before it.
        if (Money(h, BetKind::BlackjackBonus) > Currency{}) {
            if (y < Scaled(region + ch - 4 * step)) kind = BetKind::BlackjackBonus;
        } else if (!(y >= F(region) && Money(h, kind) != Currency{})) {
            kind -= 2;
        }
        // The tip and the side-bet circles are tested last, so they override whatever the columns
        // gave.
        if (Scaled(spotY + 1.5 * ch) < y && y < Scaled(spotY + 2.6 * ch) && Scaled(bx + 0.4 * cw) < x &&
            x < Scaled(bx + 1.9 * cw) && Money(h, BetKind::Tip) > Currency{})
            kind = BetKind::Tip;
        const int k = UserSpotNumber(h);
        if (k > 0 && SideBetOn() && InCircle(x, y, game.SideBetAX[At(k)], game.SideBetY[At(k)])) kind = BetKind::SideBetA;
        if (k > 0 && (GetOption(OptOverUnder13) || GetOption(OptRedBlackSideBet)) &&
            InCircle(x, y, game.SideBetBX[At(k)], game.SideBetY[At(k)]))
            kind = BetKind::SideBetB;
        if (!(Money(h, kind) > Currency{}) || sourceBefore != -1 || game.RoundInProgress) continue;
        // Side bets lie in their own circles, so they are exempt from this narrower band beside
        // the bet place.
        if (kind != BetKind::SideBetA && kind != BetKind::SideBetB && !(F(static_cast<int>(bx)) < x && x < Scaled(bx + 2.1 * cw)))
            continue;
        if (kind <= BetKind::MainBet && y <= Scaled(region - ch + step)) continue;
        // The amount is read before the entry is cleared, and the spot is redrawn after that, so
        // the chips are not shown both on the table and in the hand. The bankroll stays as it is,
        // because these chips had already left it.
        game.LiftedAmount = game.DragAmount = Money(h, kind);
        Money(h, kind) = Currency{};
        DrawSpotBets(h, 0);
        game.DragSource = 999;
        game.DragChipCount = CountChipsForAmount(game.DragAmount);
        game.PressX = Round(x);
        game.PressY = Round(y);
        // The chips stay where they lay relative to the pointer: its offset within the lifted stack.
        game.DragOffsetX = std::clamp(Round(x - bx), 0, game.ChipWidth);
        // Offsets are held within one chip: a press 70 pixels right of the bet place with a chip
        // 40 wide gives 40 across.
        game.DragOffsetY = std::clamp(Round(y - by), 0, game.ChipHeight);
        return true;
    }
    return false;
}

// The rack stack under the pointer, -1 when none.
int RackStackUnder(float x, float y) {
    const double cw = game.ChipWidth, ch = game.ChipHeight;
    if (game.CurrentDealerSide == DealerSide::Top) {
        // With the dealer at the top the rack has two rows, and this line separates them just
        // under the chips of stack 0.
        const bool lower = y > StackY(0) + F(game.ChipHeight + 2);
        const float sp = StackX(1) - StackX(0);
        if (sp <= 0) return -1;
        // The columns from stack 2's; the tall stack 6 reaches into the upper row.
        int column = 0;
        // Counts the column edges left of the pointer. With stack 3 at x 100 and a spacing of 50,
        // x 170 passes the edges at 100 and 150, which gives column 2 and, in the lower row, stack
        // 4.
        for (float t = StackX(3); t < x && column <= 5; t += sp) ++column;
        const int index = lower ? (column <= 4 ? 2 + column : -1) : UpperRackStackInColumn(column);
        if (x >= StackX(2) && index >= 0 && y >= Scaled(StackY(0) - 0.5 * ch)) return index;
        return -1;
    }
    // In a side rack the stacks are told apart by height alone; x is checked only against one
    // edge.
    if (game.CurrentDealerSide == DealerSide::Left ? x < StackX(1) : x > Scaled(StackX(1) + cw)) return -1;
    const float sp = StackY(1) - StackY(2);
    if (sp <= 0) return -1;
    int index = 0;
    // Counts upward from just below stack 1. With that stack at y 500, a chip height of 30 and a
    // spacing of 40, the edges are 532, 492 and 452, so y 480 gives stack 2 and anything from 532
    // down gives stack 0.
    for (float t = StackY(1) + F(game.ChipHeight + 2); t > y && index <= 7; t -= sp) ++index;
    // The stretch above stack 6 still counts as stack 6, one spacing further up.
    if (index == 7) index = 6;
    return index <= 6 ? index : -1;
}

// Takes the chip under the pointer and every chip above it off a rack stack.
bool PickUpRackChips(float x, float y) {
    const int s = RackStackUnder(x, y);
    if (s < 0) return false;
    const int chips = game.RackChips[At(s)];
    if (chips <= 0) return false;
    // Works out how many chips lie below the pointer. With the stack at y 400, chip height 30,
    // step 5 and 10 chips, a press at y 405 gives 4 below, so 6 are taken. The clamp makes a press
    // above the pile take one chip and a press at its foot at most all of them.
    const float below = (StackY(s) + F(game.ChipHeight) - y) / F(std::max(1, game.ChipStep)) - 1.0f;
    game.DragChipCount = std::clamp(Round(static_cast<float>(F(chips) - below)), 1, chips);
    game.DragSource = s;
    game.RackChips[At(s)] = chips - game.DragChipCount;
    game.DragOffsetX = Round(x - StackX(s));
    // RackChips already holds the reduced count here, so the offset is measured from the top chip
    // left behind: with 4 left in the example above, from y 385, which gives 20.
    game.DragOffsetY = Round(y - (StackY(s) - F((game.RackChips[At(s)] - 1) * game.ChipStep)));
    // Chip values run opposite to the stacks: stack 0 uses entry 6 and stack 6 uses entry 0.
    game.LiftedAmount = game.ChipValues[At(6 - s)] * game.DragChipCount;
    game.Bankroll -= game.LiftedAmount;
    // The click rule of the release compares with the point of the last pick-up, this one included.
    game.PressX = Round(x);
    game.PressY = Round(y);
    UpdateChipRack(s, 0);
    return true;
}

// The insurance amount of one user spot's hand.
Currency InsuranceAmountOf(int hand) {
    if (hand < 6 || hand > 47) return Currency{};
    // A hand with winnings already on it, or without a value in its first card slot (hand 6 uses
    // slot 60), gets no insurance amount.
    if (Money(hand, BetKind::Winnings) != Currency{} || game.CardValues[At(hand * 10)] <= 0) return Currency{};
    return InsuranceStakeFor(hand, hand == game.UserSpot1);
}

// Takes the stake of a double or split, or the insurance amount, into the hand.
bool TakeAutomaticAmount(float x, float y) {
    const double ch = game.ChipHeight;
    // Only a rack at the top limits where the press may fall; with the dealer at a side any point
    // reaching this method is accepted.
    if (!((x >= StackX(1) && !InUpperRackGapRight(x)) || game.CurrentDealerSide != DealerSide::Top ||
          y >= Scaled(StackY(2) - 0.6 * ch)))
        return false;
    const int h = game.CurrentHand;
    const bool handOk = h >= 0 && h < state::HandCount;
    game.DragAmount = handOk ? Money(h, BetKind::MainBet) : Currency{};
    game.DragExtra1 = game.DragExtra2 = Currency{};
    if (handOk && GetOption(OptTipsFollowBet)) game.DragExtra1 = Money(h, BetKind::Tip);
    // On Multi-Action the two extras carry the main bets of boxes 2 and 3, and the first replaces
    // a tip set just above.
    if (handOk && GetOption(OptMultiAction)) {
        game.DragExtra1 = Money(h, Box2KindBase + BetKind::MainBet);
        game.DragExtra2 = Money(h, Box3KindBase + BetKind::MainBet);
    }
    if (InsuranceOpen()) {
        if (Tournament() && game.UserSpot1 >= 6 && game.Bankroll < Half(Money(game.UserSpot1, BetKind::MainBet))) {
            MsgBox(QStringLiteral("Not enough money left."), vbCritical, QStringLiteral("Error"));
            game.DragAmount = Currency{};
            return false;
        }
        // Open insurance takes precedence: the double or split stake collected above is dropped
        // and an insurance amount takes its place.
        game.DragAmount = game.DragExtra1 = game.DragExtra2 = Currency{};
        const auto spots = UserSpots();
        bool someOpen = false;
        for (int k = 1; k <= 7; ++k) {
            const int s = spots[At(k - 1)];
            game.InsuranceAmount[At(k)] = InsuranceAmountOf(s);
            if (s == 0 || Money(s, BetKind::Insurance) <= Currency{}) someOpen = true;
        }
        if (!someOpen) return false;
        // Picks one spot per press, the first without insurance whose amount is not zero, so
        // several spots are insured by repeated presses.
        for (int k = 1; k <= 7 && game.DragAmount == Currency{}; ++k) {
            const int s = spots[At(k - 1)];
            if (s >= 6 && Money(s, BetKind::Insurance) == Currency{}) game.DragAmount = game.InsuranceAmount[At(k)];
        }
        if (game.DragAmount == Currency{}) return false;
        game.WaitState = DecisionWaitState::Hold;
    }
    // In normal play the amount is taken in full, also from a rack at or below 0. A tournament's rack never
    // goes below 0: an empty rack takes nothing, and the hand takes at most what the rack holds.
    if (Tournament()) {
        if (game.Bankroll <= Currency{}) {
            MsgBox(QStringLiteral("No money left."), vbCritical, QStringLiteral("Error"));
            game.DragAmount = game.DragExtra1 = game.DragExtra2 = Currency{};
            // Undoes the Hold set by the insurance branch, since no chips will be carried.
            if (game.WaitState == DecisionWaitState::Hold) game.WaitState = DecisionWaitState::RestartWait;
            return false;
        }
        // The extras go first and only then is the main amount cut. With 120 in the rack, 50 + 50
        // + 50 becomes 50 alone, and a single 200 becomes 120.
        if (game.DragAmount + game.DragExtra1 + game.DragExtra2 > game.Bankroll) {
            game.DragExtra1 = game.DragExtra2 = Currency{};
            game.DragAmount = std::min(game.DragAmount, game.Bankroll);
        }
    }
    game.Bankroll -= game.DragAmount + game.DragExtra1 + game.DragExtra2;
    UpdateChipRack(-1, 0);
    game.DragSource = -2;
    game.DragChipCount = CountChipsForAmount(game.DragAmount);
    game.DragExtraChips1 = game.DragExtra1 > Currency{} ? CountChipsForAmount(game.DragExtra1) : 0;
    game.DragExtraChips2 = game.DragExtra2 > Currency{} ? CountChipsForAmount(game.DragExtra2) : 0;
    game.LiftedAmount = game.DragAmount + game.DragExtra1 + game.DragExtra2;
    game.DragOffsetY = game.ChipHeight - game.ChipStep;
    game.DragOffsetX = Round(game.ChipWidth / 2.0);
    // Near the left edge the offset shrinks so that the chips start at x 1: at x 10 with a chip 40
    // wide it drops from 20 to 9.
    if (x - F(game.DragOffsetX) < 1) game.DragOffsetX = Round(x - 1);
    if (F(game.DragOffsetX) + x + 1 > F(game.TableWidth)) game.DragOffsetX = Round(F(game.TableWidth) - x + 1);
    return true;
}

// Hides the pointer, captures the mouse, confines the pointer to the carrying area and draws the chips.
void StartCarry(int button, int shift, float x, float y) {
    // The pointer's visibility is a counter, so one call may not hide it; the loop repeats until
    // the count is below zero, and the guard ends it if that never happens.
    for (int guard = 0; ShowCursor(false) > -1 && guard < 1000; ++guard) {
    }
    TableForm* w = TableWindow().Peek();
    if (w) {
        SetCapture(w->frmtableX);
        const double share = GetOption(OptHeadsUp) || GetOption(OptMultiAction) ? 0.3 : 0.37;
        // The limits apply to the pointer, not the chips. Adding the offset keeps the chips' own
        // left edge, and below their right and bottom edges, inside the window.
        const int left = game.DragOffsetX + 1;
        const int top = static_cast<int>(RoundHalfEven(share * game.TableHeight));
        const int right = game.DragOffsetX + static_cast<int>(w->ScaleWidth()) - game.ChipWidth - 1;
        const int bottom = game.DragOffsetY + static_cast<int>(w->ScaleHeight()) - game.ChipHeight - 1;
        const QPoint a = w->ClientToScreen(QPoint(left, top));
        const QPoint b = w->ClientToScreen(QPoint(right, bottom));
        ClipCursor(QRect(a, QSize(std::max(1, b.x() - a.x()), std::max(1, b.y() - a.y()))));
    }
    TableMouseMove(button, shift, x, y);
    TableMouseMove(button, shift, x, y);
}

}  // namespace

// Decides whether a press is meant for the rack or the table. The zone reaches above the stacks to
// leave room for piled chips, and is bounded by stack 6 at a side rack.
bool InRackPressZone(float x, float y) {
    const double cw = game.ChipWidth, ch = game.ChipHeight;
    switch (game.CurrentDealerSide) {
        case DealerSide::Top:
            // The part above stack 2's row counts only right of stack 0 and outside the gap in the
            // upper row.
            return x >= StackX(2) && y >= Scaled(StackY(0) - 1.5 * ch) &&
                   ((x >= Scaled(StackX(0) + cw) && !InUpperRackGapRight(x)) || y >= Scaled(StackY(2) - 1.2 * ch));
        case DealerSide::Left:
            return x >= StackX(6) && y >= Scaled(StackY(6) - 3 * ch);
        case DealerSide::Right:
            return x <= Scaled(StackX(6) + cw) && y >= Scaled(StackY(6) - 3 * ch);
    }
    return false;
}

// Sorts a press by place and game state. Outside the rack it starts a gesture while a decision is
// open, otherwise it tries to lift a bet; whatever remains takes a stake or rack chips. Each
// successful pick-up ends in StartCarry, which relies on the drag fields being filled by then.
void TableMouseDown(int button, int shift, float x, float y) {
    ClosePopups();
    if (button != 1) return;
    StopAutoDealTimer();
    // Clears the gesture start first, so a press that is refused below leaves no old gesture
    // behind.
    game.GestureLeft = 0;
    if (game.InputBusy || game.DealRequested || game.ChipGlideRunning) return;
    // Chips still in the hand (a release that never came) are not taken twice.
    if (game.DragSource != -1) return;
    const bool hit = Enabled(PlayButton::Hit), stand = Enabled(PlayButton::Stand);
    const bool dbl = Enabled(PlayButton::Double), split = Enabled(PlayButton::Split);
    const bool insurance = InsuranceOpen();
    if (!(stand || dbl || split || (insurance && game.HumanCount <= 1) || (game.TableInPlay && !game.RoundInProgress)))
        return;
    if (!InRackPressZone(x, y)) {
        if (hit || stand || insurance) {
            // All four edges start at the press point, an empty box around the gesture.
            game.GestureLeft = game.GestureRight = Round(x);
            game.GestureTop = game.GestureBottom = Round(y);
            return;
        }
        if (LiftBet(x, y)) {
            StartCarry(button, shift, x, y);
            return;
        }
    }
    // While a double, split or insurance is open the stake is fixed by the hand; chips are picked
    // freely only while bets are open.
    if (dbl || split || insurance) {
        if (!TakeAutomaticAmount(x, y)) return;
    } else {
        if (!BetsOpen() || !PickUpRackChips(x, y)) return;
    }
    StartCarry(button, shift, x, y);
}

}  // namespace dmbj
