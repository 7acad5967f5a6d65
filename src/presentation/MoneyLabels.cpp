// The chip stacks of every bet at the hands, and the seats' money labels.
#include <algorithm>

#include "geometry/DiscardTray.h"
#include "geometry/ShoePictures.h"
#include "geometry/TablePictures.h"
#include "platform/PictureSurface.h"
#include "presentation/BackBuffer.h"
#include "presentation/CardDrawing.h"
#include "presentation/Chips.h"
#include "session/Options.h"
#include "shared/GameState.h"

namespace dmbj {

namespace {

int Round(double v) { return static_cast<int>(RoundHalfEven(v)); }

std::size_t At(int i) { return static_cast<std::size_t>(i); }

Currency& Money(int hand, int kind) { return game.MoneyTable[At(hand)][At(kind)]; }

bool HumanHand(int h) {
    const SpotState o = game.HandOwner[At(h)];
    return o == SpotState::Human || o == SpotState::HumanSplit;
}

bool ComputerHand(int h) {
    const SpotState o = game.HandOwner[At(h)];
    return o == SpotState::Computer || o == SpotState::ComputerSplit;
}

// The user spot 1..7 whose hand is h, 0 for none.
int UserSpotOf(int h) {
    const int spots[7] = {game.UserSpot1, game.UserSpot2, game.UserSpot3, game.UserSpot4,
                          game.UserSpot5, game.UserSpot6, game.UserSpot7};
    for (int n = 0; n < 7; ++n)
        if (spots[n] == h && h > 0) return n + 1;
    return 0;
}

// What the seat's label last covered (left, right), so that a shorter text leaves none of a longer one behind.
std::array<std::pair<int, int>, 8> labelExtent{};

}  // namespace

QRect SeatLabelBox(int s) {
    const int cw = game.ChipWidth, ch = game.ChipHeight;
    int x = Round(game.BetPlace[At(6 * s)].x() - cw / 4.0);
    if (game.LifelikeActive || game.RealisticTable) x = game.SeatLabelX[At(s)];
    int y = game.BetPlace[At(6 * s)].y() + ch;
    if (GetOption(OptHeadsUp)) {
        x = game.RackX;
        y = game.RackY - 28;
    }
    return QRect(x, y, Round(2.2 * cw), Round(0.68 * ch));
}

namespace {

void DrawSeatLabel(int s) {
    Currency total{};
    for (int h = 6 * s; h <= 6 * s + 5; ++h) {
        if (static_cast<int>(game.HandOwner[At(h)]) <= 0) continue;
        for (int k = 0; k < BetKindCount; ++k)
            if (k != BetKind::Tip && k != BetKind::TipWinnings) total += Money(h, k);
    }
    game.SeatBetTotal = total;

    PictureSurface* back = TableTargets().BackSurface;
    const GdiHandle dc = TableTargets().Back;
    if (back == nullptr || dc == 0) return;
    const int cw = game.ChipWidth;
    // The whole amount is printed: a label longer than its field widens the area it clears.
    const QString text = ChipMoneyText(total);
    const QString field = text.leftJustified(10, QLatin1Char(' '));
    const QRect box = SeatLabelBox(s);
    const int x = box.left(), y = box.top();
    const double textWidth = back->TextWidth(text);
    PaintSeatLabelText(x, Round(x - textWidth / 2 + 1.1 * cw), y, field, textWidth, labelExtent[At(s)]);
}

// Draws the chips of an amount as a stack with its bottom chip at (x, y); returns the y above the top chip. The
// box's region top is lowered to each chip drawn.
int DrawStack(Currency amount, int x, int y, int* regionTop) {
    const bool small = amount < Currency::FromRaw(25000);
    const Currency held = game.ChipValues[6];
    if (small) game.ChipValues[6] = Currency::FromRaw(5000);
    const Currency half = Currency::FromRaw(5000);
    int position = 2;
    // A stack never climbs past the table's top: the chips beyond are not drawn.
    const int most = std::max(1, (y + game.ChipHeight) / std::max(1, game.ChipStep) + 1);
    int drawn = 0;
    Currency rest = amount;
    for (int i = NextChipIndex(rest, small); i >= 0; i = NextChipIndex(rest, small)) {
        const Currency value = game.ChipValues[At(i)];
        rest -= value;
        position = rest > half ? position + 1 : 0;
        if (drawn++ < most) {
            const int chip = small && value == half ? 7 : 6 - i;
            DrawChipInStack(x, y, chip, position);
            if (regionTop) *regionTop = std::min(*regionTop, y);
            y -= game.ChipStep;
        } else if (rest > Currency(2000)) {
            // Far past the top: the rest would only be counted.
            break;
        }
    }
    game.ChipValues[6] = held;
    if (GetOption(OptTwoFiftyChips)) game.ChipValues[6] = Currency::FromRaw(25000);
    return y;
}

void DrawMarkerButton(int x, int y) {
    const GdiHandle dc = TableTargets().Back, art = game.ChipImageDC;
    if (dc == 0 || art == 0) return;
    const int cw = game.ChipWidth, ch = game.ChipHeight;
    BitBlt(dc, x, y, cw, ch, art, game.ChipArtLeft + 7 * (cw + 1), game.ChipFaceTop, SRCAND);
    BitBlt(dc, x, y, cw, ch, art, game.ChipArtLeft + 9 * (cw + 1), game.ChipFaceTop, SRCINVERT);
}

// Where hand h's insurance stack stands on the insurance line: its left edge and the top of its lowest chip.
QPoint InsuranceStackBase(int h) {
    return {Round(game.BetPlace[At(h)].x() + game.ChipWidth / 2.0), Round(game.SeatSpotY[At(h / 6)] + game.ChipHeight / 2.0)};
}

// The stack's money as the drawing keeps it (twice the amount, a whole number).
std::int32_t TwiceInWhole(Currency amount) { return static_cast<std::int32_t>(RoundHalfEven(2.0 * amount.ToDouble())); }

void DrawHandBets(int h, int mode) {
    const int s = h / 6;
    const int bx = game.BetPlace[At(h)].x(), by = game.BetPlace[At(h)].y();
    const int cw = game.ChipWidth, ch = game.ChipHeight, step = game.ChipStep;
    const int n = UserSpotOf(h);
    const int ax = game.SideBetAX[At(n)], bxs = game.SideBetBX[At(n)], sy = game.SideBetY[At(n)];
    const bool multiAction = GetOption(OptMultiAction);
    const bool sitsOut = h >= 12 && h <= 41 && s < static_cast<int>(game.SitsOut.size()) && game.SitsOut[At(s)] != 0;
    const bool layout1 = game.SeatLayoutKind[At(s)] == 1;
    const bool attached = TableTargets().Back != 0;

    // While a settlement redraws the seat's chips the label keeps what it shows until the money has moved.
    // Heads-Up: every seat's label would lie at the one place over the rack; it is the Heads-Up seat's.
    const bool labelled = !GetOption(OptHeadsUp) || s == 3;
    if ((HumanHand(h) || game.TournamentMode) && !game.SettlingRedraw && labelled) DrawSeatLabel(s);

    // The hand's redraw region.
    int w = game.SeatSplitCount[At(s)] <= 1 && h % 6 <= 1 ? 2 * cw : cw;
    int rx = bx + 2 * cw - w + (layout1 ? cw : 0);
    int top = game.HandStackTopY[At(h)];
    int height = by + ch - top;
    const auto& drawn = game.DrawnMoney[At(h)];
    const bool sideMoney = Money(h, BetKind::SideBetA) + Money(h, BetKind::SideBetB) > Currency{} ||
                           drawn[At(BetKind::SideBetA)] + drawn[At(BetKind::SideBetB)] > 0;
    if (sideMoney && n > 0) {
        rx = Round(ax - cw / 2.0);
        w = bxs - ax + cw;
    }
    if (mode == 8 || mode == 9) {
        rx = Round((mode == 8 ? bxs : ax) - cw / 2.0);
        w = cw;
        height = sy + 2 * ch - top;
    }

    // Insurance that shrank leaves the chips it no longer holds to be erased, from the stack's own place down to its
    // lowest chip's bottom row. They lay over the cards that reach the insurance line: those cards are laid again where
    // the chips were (a redraw of the round's bets, mode 3, comes with the cards' own redraw or with the table cleared).
    const int insuranceBottom = InsuranceStackBase(h).y() + ch;
    if (drawn[At(BetKind::Insurance)] > TwiceInWhole(Money(h, BetKind::Insurance))) {
        const int iy = game.InsuranceStackY[At(h)];
        const int ix = InsuranceStackBase(h).x();
        EraseRect(ix, iy, cw, insuranceBottom - iy);
        if (mode != 3) {
            RedrawHandsReachedBy(QRect(ix, iy, cw, insuranceBottom - iy), -1);
            const int shown = std::min(insuranceBottom, game.TableHeight) - iy;
            if (shown > 0) CopyRectToScreen(ix, iy, cw, shown);
        }
    }

    if (mode == 1 || mode == 3 || mode == 5) {
        RememberScreenRect(rx, top, w, height);
    } else {
        if (mode == 2 && !multiAction && game.CurrentDealerSide == DealerSide::Top) {
            const int cardY = game.CardPlace[At(10 * h)].y();
            top = cardY + game.CardHeight;
            height = by + ch - top;
            if (game.SeatLayoutKind[At(s)] == 1 || game.SeatLayoutKind[At(s)] == 2) {
                top = cardY + game.CardHeight - game.CardWidth;
                height = game.CardWidth;
            }
        }
        EraseRect(rx, top, w, height);
    }
    if (s >= 0 && s <= 8) ExtendRegionRect(s, rx, top, w, height);

    auto& region = game.HandStackRegion[At(h)];
    region[1] = by;
    region[2] = game.SeatBetStackY[At(s)][1];
    region[3] = game.SeatBetStackY[At(s)][2];

    int kinds[18];
    int kindCount = 0;
    if (mode == 8 || mode == 9 || mode == 5) kinds[kindCount++] = mode;
    else if (sitsOut) kinds[kindCount++] = BetKind::MainBet;
    else
        for (int k = 0; k <= (multiAction ? 17 : 9); ++k) kinds[kindCount++] = k;

    int lastInsuranceY = 32000;
    for (int i = 0; i < kindCount; ++i) {
        const int kind = kinds[i];
        if (kind == 1 || kind == 11 || kind == 15) continue;
        if (ComputerHand(h) && kind >= 5 && kind <= 9) continue;
        // Side bets lie only at the user's own spots.
        if ((kind == BetKind::SideBetA || kind == BetKind::SideBetB) && n == 0) continue;
        const Currency amount = Money(h, kind);
        const auto twice = TwiceInWhole(amount);
        int x = bx + cw, y = by;
        switch (kind) {
            case 0: y = by - ch + step; break;
            case 3: x = layout1 ? bx + 2 * cw : bx; break;
            case 4:
                x = Round(bx + cw / 2.0) + (layout1 ? cw : 0);
                y = region[1] - 2 * step;
                break;
            case 5: {
                const QPoint base = InsuranceStackBase(h);
                x = base.x();
                y = base.y();
                break;
            }
            case 6: y = Round(game.SeatSpotY[At(s)] + 1.5 * ch + step); break;
            case 7:
                x = bx;
                y = Round(game.SeatSpotY[At(s)] + 1.5 * ch + step);
                break;
            case 8:
                x = Round(bxs - cw / 2.0);
                y = Round(sy - ch / 2.0);
                break;
            case 9:
                x = Round(ax - cw / 2.0);
                y = Round(sy - ch / 2.0);
                break;
            case 10: case 14: y = game.SeatBetStackY[At(s)][kind == 10 ? 1 : 2] - ch + step; break;
            case 12: case 16: y = game.SeatBetStackY[At(s)][kind == 12 ? 1 : 2]; break;
            case 13: case 17:
                x = layout1 ? bx + 2 * cw : bx;
                y = game.SeatBetStackY[At(s)][kind == 13 ? 1 : 2];
                break;
            default: break;
        }
        int next = y;
        if (!(drawn[At(kind)] == twice && amount <= Currency{})) {
            if (attached && (kind == BetKind::SideBetA || (kind == BetKind::SideBetB && h == 6 &&
                                                           game.CurrentDealerSide == DealerSide::Right))) {
                DrawDiscardTrayFrame(3);
                DrawDiscardTray(0);
            }
            game.DrawnMoney[At(h)][At(kind)] = twice;
            int* boxTop = nullptr;
            if (kind == 2 || kind == 3) boxTop = &region[1];
            else if (kind == 12 || kind == 13) boxTop = &region[2];
            else if (kind == 16 || kind == 17) boxTop = &region[3];
            next = DrawStack(amount, x, y, boxTop);
        }
        // The marker button: on the chips of a box whose surrender waits for its settlement (on the hand that
        // surrendered), or on the empty spot of a seat that sits out.
        const bool surrendered = game.HandSurrendered[At(h)];
        const int box = kind == 2 ? 1 : kind == 12 ? 2 : kind == 16 ? 3 : 0;
        const bool boxWaits = box > 0 && game.BoxSurrenderPending[At(h)][At(box)];
        if (((amount > Currency{} && surrendered) || sitsOut) && (boxWaits || (h == 6 * s && sitsOut))) {
            DrawMarkerButton(bx + cw, next);
            next -= step;
        }
        const int lastY = next == y ? y : next + step;
        if (kind == BetKind::Insurance) {
            game.InsuranceStackY[At(h)] = std::min(game.InsuranceStackY[At(h)], lastY);
            lastInsuranceY = lastY;
        }
        // The hand's redraw region reaches up to the chips drawn at it. A stack with no chips does not stretch
        // it: the base of a side bet the table has no circle for lies above the table's top edge, and a region
        // reaching there would wipe the dealer's cards whenever the hand's bets are erased.
        if (next != y) game.HandStackTopY[At(h)] = std::min(game.HandStackTopY[At(h)], lastY);
    }

    if (mode == 5) {
        const int ix = Round(bx + cw / 2.0), iy = game.InsuranceStackY[At(h)];
        CopyRectToScreen(ix, iy, cw, insuranceBottom - iy);
        if (s >= 0 && s <= 8) ExtendRegionRect(s, ix, iy, cw, insuranceBottom - iy);
        if (s >= 1 && s <= 7) game.SeatStackTopY[At(s)] = lastInsuranceY;
        return;
    }
    if (mode == 3) return;
    auto& shown = ScreenUpdates();
    if (game.HandStackTopY[At(h)] < shown.ErasedY) {
        shown.ErasedHeight += shown.ErasedY - game.HandStackTopY[At(h)];
        shown.ErasedY = game.HandStackTopY[At(h)];
    }
    if (mode == 2) BeginDeferredRedraw();
    // On the Multi-Action table a seat's upper boxes lie where its cards lie: the cards and their labels are
    // laid again over the chips, as every table keeps its cards above the bets. (Mode 0 also follows a hand
    // taken off the table, whose cards must not come back.)
    if (multiAction && (mode == 1 || mode == 2)) {
        const int stackTop = game.HandStackTopY[At(h)];
        RedrawHandsReachedBy(QRect(rx, stackTop, w, by + ch - stackTop), -1);
    }
    if (shown.ErasedHeight != 0) FlushErasedRect();
    if (GetOption(OptHeadsUp) && shown.ErasedX + shown.ErasedWidth > game.RackStackPos[0].x() &&
        game.RackChipsShown[0] == 1) {
        game.RackChipsShown[0] = -1;
        UpdateChipRack(0, 1);
    }
}

// The hands DrawSpotBets draws.
std::pair<int, int> SpotBetHands() {
    if (GetOption(OptMultiAction)) return {12, 41};
    return {6, std::min(game.SeatCount, 7) * 6 + 5};
}

}  // namespace

void LayInsuranceChipsOver(const QRect& card) {
    if (TableTargets().Back == 0 || card.isEmpty()) return;
    const int cw = game.ChipWidth, ch = game.ChipHeight;
    const auto [first, last] = SpotBetHands();
    for (int h = first; h <= last; ++h) {
        if (static_cast<int>(game.HandOwner[At(h)]) <= 0 || ComputerHand(h)) continue;
        const Currency amount = Money(h, BetKind::Insurance);
        // Only a stack that shows what the hand holds now; a changed one is the next DrawSpotBets' to draw.
        if (amount <= Currency{} || game.DrawnMoney[At(h)][At(BetKind::Insurance)] != TwiceInWhole(amount)) continue;
        const QPoint base = InsuranceStackBase(h);
        const int top = std::min(game.InsuranceStackY[At(h)], base.y());
        const QRect stack(base.x(), top, cw, base.y() + ch - top);
        if (!stack.intersects(card)) continue;
        DrawStack(amount, base.x(), base.y(), nullptr);
        if (ScreenUpdates().DeferRedraw || game.SkipBackBufferBlits)
            AddDirtyRect(stack.x(), stack.y(), stack.width(), stack.height());
        else
            CopyRectToScreen(stack.x(), stack.y(), stack.width(), stack.height());
    }
}

void DrawSpotBets(int spot, int mode) {
    if (spot == 0) return;
    // What the round keeps of the drawing, whether or not a table is attached.
    const auto keep = [mode](int h) {
        // With humans taking turns, the seats they may take keep the money last drawn on their spots: their bets
        // are checked against the limits with it, and the end of a hand leaves it out of their chips.
        if (const int seat = h / 6; game.MultiHuman && seat >= 3 && seat <= 5) {
            Currency money{};
            for (int k = seat * 6; k <= seat * 6 + 4; ++k)
                for (int kind = BetKind::DoubleDown; kind <= BetKind::BlackjackBonus; ++kind) money += Money(k, kind);
            game.SeatMoney[At(seat)] = money;
        }
        if (const int seat = h / 6; mode == 5 && seat >= 1 && seat <= 7) {
            game.SeatStackTopY[At(seat)] = 32000;
            game.InsuranceChipsShown[At(seat - 1)] = CountChipsForAmount(Money(h, BetKind::Insurance));
        }
    };
    if (spot < 0) {
        for (int h = 6; h <= 47; ++h) keep(h);
    } else if (spot <= 47) {
        keep(spot);
    }
    const auto [first, last] = SpotBetHands();
    for (int h = first; h <= last; ++h)
        if ((spot == h || spot == -1) && static_cast<int>(game.HandOwner[At(h)]) > 0) DrawHandBets(h, mode);
}

void ForgetSeatLabelExtents() { labelExtent.fill({0, 0}); }

void PaintSeatLabelText(int x, int textX, int y, const QString& field, double textWidth, std::pair<int, int>& last) {
    PictureSurface* back = TableTargets().BackSurface;
    const GdiHandle dc = TableTargets().Back;
    if (back == nullptr || dc == 0) return;
    const int cw = game.ChipWidth, ch = game.ChipHeight;
    const int textRight = textX + static_cast<int>(std::ceil(textWidth));
    int left = std::min(x, textX), right = std::max(x + Round(2.2 * cw), textRight);
    const std::pair<int, int> now{left, right};
    if (last.second > last.first) {
        left = std::min(left, last.first);
        right = std::max(right, last.second);
    }
    last = now;
    // The box is as tall as the printed letters at least, so that no part of a longer or larger text (the
    // dollar sign's tail) is left behind when the label changes.
    const int height = std::max(Round(0.68 * ch), static_cast<int>(std::ceil(back->TextHeight(field))));
    RestoreBackgroundClipped(dc, left, y, right - left, height);
    // A label near the rack clears no chips of it: the stacks it reached are drawn again and the text printed
    // over them.
    RedrawRackStacksIn(QRect(left, y, right - left, height));
    const auto colour = static_cast<ColorRef>(GetOption(OptLifelike) ? static_cast<std::int32_t>(game.CircleColor)
                                                                      : game.CurrentPlayer.ChipTextColor);
    if (back->ForeColor() != colour) back->SetForeColor(colour);
    TextOutA(dc, textX, y, field, static_cast<int>(field.size()));
    CopyRectToScreen(left, y, right - left, height);
}

}  // namespace dmbj
