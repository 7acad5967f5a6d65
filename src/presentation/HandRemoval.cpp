// A hand leaving a Lifelike table: its rectangle, the seat's redraw around it, the gathering of its cards and the
// flight of the gathered card toward the discard tray.
#include "presentation/HandRemoval.h"

#include <QPoint>
#include <algorithm>
#include <array>

#include "geometry/CardImages.h"
#include "geometry/TablePictures.h"
#include "presentation/BackBuffer.h"
#include "presentation/CardDrawing.h"
#include "presentation/Chips.h"
#include "presentation/OutcomeLabels.h"
#include "round/Pace.h"
#include "round/RoundCommon.h"

namespace dmbj {

namespace {

std::size_t U(int i) { return static_cast<std::size_t>(i); }
int R(double v) { return static_cast<int>(RoundHalfEven(v)); }

std::array<bool, state::CardSlotCount>& GoneSlots() {
    static std::array<bool, state::CardSlotCount> gone{};
    return gone;
}

bool Holds(int slot) { return slot >= 0 && slot < state::CardSlotCount && game.CardValues[U(slot)] > 0; }

void RedrawFaceUp(int slot) {
    if (Holds(slot)) DrawCardAtSlot(slot, game.TableCards[U(slot)], 1);
}

// The seat of hand h is not seat 1, the table lines its seats up with their neighbours, the seat's spot is the
// hand in play and the previous seat holds cards in its first or fourth hand.
bool NeighbourTest(int hand) {
    const int seat = hand / 6;
    if (seat <= 1) return false;
    if (!game.RealisticTable && !game.LifelikeOnStandard) return false;
    if (seat * 6 != game.CurrentHand) return false;
    return Holds((seat * 6 - 5) * 10) || Holds((seat * 6 - 2) * 10);
}

// After the dealer's play, the removal of the hands that lie under the dealer's row redraws the dealer's cards.
// True when it drew them.
bool RedrawDealerRowIfCovered(int hand) {
    const int seat = hand / 6;
    const bool covered = ((hand == 13 || hand == 16) && game.RealisticTable) || (seat * 6 == 24 && game.LifelikeOnStandard);
    if (!covered || !game.FinalSettlementRunning) return false;
    for (int s : DealerRedrawOrder()) RedrawFaceUp(s);
    RelayHandOutcomeLabel(0);
    return true;
}

// The top of a middle seat's rectangle: just under the dealer's row.
int UnderDealerRow() { return game.CardPlace[0].y() + game.CardHeight - 5; }

void SeatRedraw(int seat) {
    game.SettlingRedraw = true;
    for (int k = 0; k <= 4; ++k) DrawSpotBets(seat * 6 + k, 1);
    if (seat >= 1 && seat <= 3) DrawSpotBets(seat * 6 - 2, 1);
    game.SettlingRedraw = false;
}

bool AnimationsOn() { return GetOption(OptLifelike) && GetOption(OptAnimateDealerCards); }

// The cut card lying beside the shoe of a Lifelike table goes with the first animation.
void RestoreCutCardRegion() {
    auto& r = game.SeatDirtyRect[8];
    if (r[0] >= 9999) return;
    RestoreBackgroundClipped(TableTargets().Back, r[0], r[1], r[2] - r[0], r[3] - r[1]);
    CopyRectToScreen(r[0], r[1], r[2] - r[0], r[3] - r[1]);
    r[0] = 9999;
}

}  // namespace

void RedrawAroundRemovedSplitHand(int hand) {
    if (!TableGraphicsAttached() || hand < 6 || hand > 47) return;
    const int seat = hand / 6;
    const auto mainBet = [](int h) { return game.MoneyTable[U(h)][BetKind::MainBet] > Currency{}; };
    if (game.RealisticTable && hand == seat * 6 && hand != 6 && (mainBet(seat * 6 - 5) || mainBet(seat * 6 - 2)))
        for (int s = (seat * 6 - 6) * 10; s <= (seat * 6 - 6) * 10 + 49; ++s) RedrawFaceUp(s);
    RedrawDealerRowIfCovered(hand);
}

bool SlotGoneFromTable(int slot) { return slot >= 0 && slot < state::CardSlotCount && GoneSlots()[U(slot)]; }
void ClearSlotGone(int slot) {
    if (slot >= 0 && slot < state::CardSlotCount) GoneSlots()[U(slot)] = false;
}
void ClearGoneSlots() { GoneSlots().fill(false); }

void MarkHandGone(int hand) {
    if (hand < 6 || hand > 47) return;
    for (int s = hand * 10; s <= hand * 10 + 9; ++s)
        if (Holds(s)) GoneSlots()[U(s)] = true;
}

QRect LifelikeHandRect(int hand) {
    if (hand < 6 || hand > 47) return {};
    const int seat = hand / 6, s0 = hand * 10;
    const QPoint p = game.CardPlace[U(s0)];
    const bool middle = s0 >= 180 && s0 <= (game.SeatCount >= 7 ? 359 : 299);
    int y = middle ? UnderDealerRow() : game.SeatEndPlace[U(seat)].y();
    // A long hand at a middle seat climbs into the dealer's row: the rectangle reaches its highest card, or the
    // tops of the upper cards would stay on the felt when the hand is gathered.
    if (middle)
        for (int s = s0 + 1; s <= s0 + 9; ++s)
            if (Holds(s)) y = std::min(y, game.CardPlace[U(s)].y());
    return {p.x(), y, game.CardWidth + 3 * game.CrosswiseShift, p.y() + game.CardHeight - y};
}

void RedrawDealerCardsUnder(const QRect& rect) {
    if (!TableGraphicsAttached() || rect.isEmpty()) return;
    bool reached = false;
    const int h = game.CardHeight - 5;  // the dealer's cards are smaller than the players' (whose size is set)
    for (int s = 0; s <= 9; ++s)
        reached = reached || (Holds(s) && rect.intersects(QRect(game.CardPlace[U(s)], QSize(game.CardWidth, h))));
    reached = reached || (Holds(1) && rect.intersects(QRect(game.CardPlace[31], QSize(game.CardWidth, h))));
    if (!reached) return;
    // Until the dealer turns it, the hole card lies where the deal put it: under the up card's left edge (the
    // deal moves its place to where the turn will slide it).
    const bool holeAtDealPlace = game.SlotFace[1] == 0 && !GetOption(OptSimpleDealerCards);
    const QPoint holePlace = game.CardPlace[1];
    if (holeAtDealPlace) game.CardPlace[1] = game.CardPlace[31];
    for (int s : DealerRedrawOrder()) {
        if (Holds(s)) DrawCardAtSlot(s, game.TableCards[U(s)], game.SlotFace[U(s)] != 0 ? 1 : 0);
        if (s == 1) game.CardPlace[1] = holePlace;
    }
    // The dealer's outcome lies on the cards just drawn again.
    RelayHandOutcomeLabel(0);
}

void LifelikeScreenUpdate(int hand, const QRect& rect, bool removal, bool gathering) {
    if (!TableGraphicsAttached() || hand < 6 || hand > 47) return;
    const int seat = hand / 6;
    EraseRect(rect.x(), rect.y(), rect.width(), rect.height());
    BeginDeferredRedraw();
    if (removal) DrawSpotBets(hand, 0);
    const bool neighbour = NeighbourTest(hand);
    AddDirtyRect(rect.x(), rect.y(), rect.width() + (neighbour ? 2 * game.CardWidth : 0), rect.height());
    if (neighbour)
        for (int s = (seat * 6 - 6) * 10; s <= (seat * 6 - 6) * 10 + 49; ++s) RedrawFaceUp(s);
    for (int s = seat * 60; s <= seat * 60 + 49; ++s) RedrawFaceUp(s);
    // The dealer's cards come back over the seat's where the rectangle reached them.
    if (!RedrawDealerRowIfCovered(hand)) RedrawDealerCardsUnder(rect);
    if (gathering) SeatRedraw(seat);
    FlushDeferredRedraw();
}

QRect GatherHandCards(int hand, const QRect& rect) {
    if (!AnimationsOn() || !TableGraphicsAttached() || hand < 6 || hand > 47) return rect;
    const int s0 = hand * 10;
    if (game.CutCardOut > 0 && game.LifelikeActive) RestoreCutCardRegion();
    const int speed = game.CurrentPlayer.AnimationSpeed;
    float p = 0.02f;
    if (speed < 8) p = 0.03f;
    if (speed == 2) p = 0.02f;
    if (speed >= 16) p = 0.05f;
    // The pictures move; the hand's cards are put back into their slots afterwards.
    std::array<std::int16_t, 10> values{}, codes{};
    for (int k = 0; k < 10; ++k) values[U(k)] = game.CardValues[U(s0 + k)], codes[U(k)] = game.TableCards[U(s0 + k)];
    while (Holds(s0 + 1)) {
        int j = s0 + 9;
        while (j > s0 + 1 && !Holds(j)) --j;
        const QPoint home = game.CardPlace[U(j)], before = game.CardPlace[U(j - 1)];
        const int dx = R((home.x() - before.x()) / 3.0), dy = R((home.y() - before.y()) / 3.0);
        for (int step = 1; step <= 3; ++step) {
            if (step < 3) {
                game.CardPlace[U(j)] -= QPoint(dx, dy);
            } else {
                game.CardPlace[U(j)] = home;
                game.TableCards[U(j - 1)] = game.TableCards[U(j)];
                game.CardValues[U(j)] = 0;
                game.TableCards[U(j)] = 0;
            }
            LifelikeScreenUpdate(hand, rect, false, true);
            WaitSeconds(p);
        }
    }
    PaceRound(5 * p);
    for (int k = 0; k < 10; ++k) {
        game.CardValues[U(s0 + k)] = values[U(k)];
        game.TableCards[U(s0 + k)] = codes[U(k)];
        if (values[U(k)] > 0) GoneSlots()[U(s0 + k)] = true;
    }
    return {rect.x(), rect.y(), game.CardWidth, rect.height()};
}

void FlyHandToTray(int hand, bool splitSeat) {
    if (!AnimationsOn() || !TableGraphicsAttached() || hand < 6 || hand > 47) return;
    const int seat = hand / 6, s0 = hand * 10;
    const int speed = game.CurrentPlayer.AnimationSpeed;
    const int n = speed < 8 ? 40 : 80;
    float p = 0.004f;
    if (speed == 2) p = 0;
    if (speed >= 16) p = 0.005f;
    const int size = game.CurrentPlayer.TableSize;
    const QPoint target(85, size >= 2 ? 144 : 100);
    double f = 1.0;
    if (game.CardSetNumber == 4 || game.CardSetNumber == 5) f = 1.25;
    if (game.CardSetNumber == 1) f = 0.78;
    if (game.TableFormat >= 11 && game.TableFormat <= 13) f = size < 4 ? 0.782 : 1.0;
    const QPoint start = game.CardPlace[U(s0)];
    const int cw = game.CardWidth, ch = game.CardHeight;
    if (!splitSeat) {
        EraseRectAndShow(start.x(), start.y(), cw, ch);
        DrawSpotBets(seat * 6, 2);
        FlushDeferredRedraw();
    }
    const GdiHandle screen = TableTargets().Screen;
    const int restoreWidth = R(1.2 * cw);
    QRect last;
    // One frame of a leg: the previous frame's place comes back from the back buffer, the new one is drawn.
    const auto frame = [&](QPoint from, int i, int width, int height, GdiHandle src, QRect source) {
        const int x = R(from.x() + static_cast<double>(start.x() - from.x()) * i / n);
        const int y = R(from.y() + static_cast<double>(start.y() - from.y()) * i / n);
        if (!last.isNull()) CopyRectToScreen(last.x(), last.y(), last.width(), last.height());
        StretchBlt(screen, x, y, width, height, src, source.x(), source.y(), source.width(), source.height(), SRCCOPY);
        last = QRect(x, y, std::max(width, 1), std::max(height, 1));
        PaceRound(p);
    };
    const GdiHandle area = CardArtPictures().cardarea.hDC();
    for (int i = n - 1; i >= n / 2 + 2; i -= 2)
        frame(target, i, cw, R(ch * static_cast<double>(i - n / 2) / n), area, QRect(0, 0, cw, ch));
    if (!last.isNull()) CopyRectToScreen(last.x(), last.y(), restoreWidth, ch);
    last = QRect();
    const double scale = static_cast<double>(game.TableScaleNum) / std::max(1, game.TableScaleDen);
    const QPoint target2 = target + QPoint(R(17 * scale), -R(6 * scale));
    const QRect sprite(0, R(138 * f), R(86 * f), R(90 * f));
    for (int i = n / 2; i >= 2; i -= 2)
        frame(target2, i, R(0.6 * cw), R(ch * 4.0 * (n / 2 - i + 2) / (4.6 * n)), game.XxImageDC, sprite);
    if (!last.isNull()) CopyRectToScreen(last.x(), last.y(), restoreWidth, ch);
}

}  // namespace dmbj
