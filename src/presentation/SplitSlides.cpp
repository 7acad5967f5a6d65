// The split on the realistic and Lifelike tables: the spread of the seat and the slides of the cards.
#include "presentation/SplitSlides.h"

#include <QRect>
#include <algorithm>

#include "presentation/BackBuffer.h"
#include "presentation/CardDrawing.h"
#include "presentation/Chips.h"
#include "round/RoundCommon.h"

namespace dmbj {

namespace {

std::size_t U(int i) { return static_cast<std::size_t>(i); }
int R(double v) { return static_cast<int>(RoundHalfEven(v)); }

void DrawSlotUp(int slot) {
    if (slot >= 0 && slot < state::CardSlotCount && game.CardValues[U(slot)] > 0)
        DrawCardAtSlot(slot, game.TableCards[U(slot)], 1);
}

// 3 units at a scale of 3/2 make 4.5, which rounds to the even 4; a zero denominator counts as 1.
int DesignUnits(int units) { return R(units * static_cast<double>(game.TableScaleNum) / std::max(1, game.TableScaleDen)); }

struct Mover {
    int slot;
    QPoint from, to;
};

// Five frames, i = 4 .. 0, each composed in the back buffer and shown in one copy; frame 0 leaves every card at
// its target.
template <class Frame>
void Slide(Mover* movers, int count, Frame&& frame) {
    // A card going from x 100 to x 150 shows at 110, 120, 130, 140 and 150.
    for (int i = 4; i >= 0; --i) {
        for (int m = 0; m < count; ++m) {
            const Mover& mv = movers[m];
            game.CardPlace[U(mv.slot)] = QPoint(R(mv.to.x() + (mv.from.x() - mv.to.x()) / 5.0 * i),
                                                R(mv.to.y() + (mv.from.y() - mv.to.y()) / 5.0 * i));
        }
        // The callback must open the deferred redraw that the flush after it closes.
        frame();
        FlushDeferredRedraw();
        WaitSeconds(0.02f);
    }
}

}  // namespace

bool SplitSpreadsSeat() { return game.RealisticTable || game.LifelikeOnStandard; }

void SpreadSeatForSplit(int seat, QPoint secondCardPlace) {
    if (!SplitSpreadsSeat() || !TableGraphicsAttached() || seat < 1 || seat > 7) return;
    const int f = seat * 60;
    // All 60 slots of the seat move, six hands of ten: seat 2 has slots 120 to 179.
    for (int slot = f; slot <= f + 59 && slot < state::CardSlotCount; ++slot)
        game.CardPlace[U(slot)].rx() += game.CardWidth / 2;
    const int h = game.CurrentHand;
    if (h >= 6 && h <= 47) {
        auto& money = game.MoneyTable[U(h)];
        const Currency main = money[BetKind::MainBet], insurance = money[BetKind::Insurance], tip = money[BetKind::Tip];
        // These three amounts read zero until they are put back after the flush; leaving in
        // between would lose the hand's bets.
        money[BetKind::MainBet] = money[BetKind::Insurance] = money[BetKind::Tip] = Currency{};
        DrawSpotBets(h, 0);
        // Slot f + 10 already has its spread place here, so the rectangle starts where the
        // split-off card will come to lie.
        const QRect r(game.CardPlace[U(f + 10)].x(), secondCardPlace.y(), 2 * game.CardWidth, R(1.5 * game.CardHeight));
        EraseRect(r.x(), r.y(), r.width(), r.height());
        BeginDeferredRedraw();
        AddDirtyRect(r.x(), r.y(), r.width(), r.height());
        DrawSpotBets(seat * 6, 1);
        DrawSpotBets(seat * 6 + 2, 1);
        DrawSlotUp(f);
        FlushDeferredRedraw();
        money[BetKind::MainBet] = main;
        money[BetKind::Insurance] = insurance;
        money[BetKind::Tip] = tip;
    }
    // Moved only after the drawing above, which still uses the old bet places; the slides that
    // follow draw the bets at the new ones.
    for (int hand = seat * 6; hand <= seat * 6 + 4; ++hand) game.BetPlace[U(hand)].rx() += game.ChipWidth;
}

void SlidePairApart(int seat, QPoint firstFrom, QPoint secondFrom, QPoint splitOffFrom) {
    if (!SplitSpreadsSeat() || !TableGraphicsAttached() || seat < 1 || seat > 7) return;
    const int f = seat * 60;
    // The targets are read before the slide, which overwrites CardPlace at every frame; they are
    // the spread places only if SpreadSeatForSplit has run.
    Mover movers[2] = {{f, firstFrom, game.CardPlace[U(f)]}, {f + 10, secondFrom, game.CardPlace[U(f + 10)]}};
    const int w = 2 * game.CardWidth + (game.LifelikeOnStandard ? DesignUnits(3) : 0);
    const int h = R(1.5 * game.CardHeight);
    const int eraseX = movers[1].to.x(), y = secondFrom.y();
    Slide(movers, 2, [&] {
        EraseRect(eraseX, y, w, h);
        BeginDeferredRedraw();
        AddDirtyRect(splitOffFrom.x() - game.CardWidth, y, w, h);
        // Bets first and cards after them, so that the cards lie over the chips.
        DrawSpotBets(seat * 6, 1);
        DrawSpotBets(seat * 6 + 1, 1);
        DrawSlotUp(f);
        DrawSlotUp(f + 10);
    });
}

void SlideSecondSplit(int seat, bool firstHandSplit) {
    if (!SplitSpreadsSeat() || !TableGraphicsAttached() || seat < 1 || seat > 7) return;
    const int f = seat * 60;
    // For seat 2, slot 140 starts at the place of slot 150, and slot 150 at that of slot 121 or
    // 131. The place of slot 150 is thus both a start and a target, and must be read before the
    // first frame changes it.
    Mover movers[2] = {{f + 20, game.CardPlace[U(f + 30)], game.CardPlace[U(f + 20)]},
                       {f + 30, game.CardPlace[U(firstHandSplit ? f + 1 : f + 11)], game.CardPlace[U(f + 30)]}};
    const int w = firstHandSplit ? 2 * game.CardWidth + (game.LifelikeOnStandard ? DesignUnits(3) : 0) + game.CrosswiseShift
                                 : 2 * game.CardWidth + game.CrosswiseShift;
    const QRect r(game.CardPlace[U(f + 10)].x(), game.CardPlace[U(f + 11)].y(), w, R(1.5 * game.CardHeight));
    Slide(movers, 2, [&] {
        EraseRect(r.x(), r.y(), r.width(), r.height());
        BeginDeferredRedraw();
        AddDirtyRect(r.x(), r.y(), r.width(), r.height());
        if (firstHandSplit) {
            for (int k : {0, 2, 3}) DrawSpotBets(seat * 6 + k, 1);
            // The second card of hand 0 is the one sliding away, so only its first is drawn here.
            DrawSlotUp(f);
        } else {
            for (int k : {0, 3, 2}) DrawSpotBets(seat * 6 + k, 1);
            // Hand 0 was not split this time and may hold further cards, so its ten slots are gone
            // through; empty ones are skipped.
            for (int slot = f; slot <= f + 9; ++slot) DrawSlotUp(slot);
        }
        DrawSlotUp(f + 20);
        DrawSlotUp(f + 30);
    });
}

}  // namespace dmbj
