// Card places with the dealer at the top: the dealer's groups along the top edge, the middle seats on an arc below
// it and the two end seats along the top edge on either side of the dealer.
#include <QPoint>

#include <algorithm>

#include "builder/BuilderSteps.h"
#include "geometry/DesignUnits.h"
#include "session/Options.h"
#include "shared/Options.h"

namespace dmbj::build {

namespace {

using geo::Round;
using geo::S;
using geo::U;

void Place(int slot, int x, int y) { game.CardPlace[slot] = QPoint(x, y); }

void SwapPlaces(int a, int b) { std::swap(game.CardPlace[a], game.CardPlace[b]); }

}  // namespace

void LayOutDealerTopCards() {
    const bool headsUp = GetOption(OptHeadsUp);
    const bool narrow = game.TableWidth < 1024;
    int y = 1;
    // Sizes above 3 start at 196, size 1 at 123 and the others at 161; without the lifelike table
    // the cards start at the top edge.
    if (game.LifelikeActive) y = game.CurrentPlayer.TableSize == 1 ? 123 : (game.CurrentPlayer.TableSize > 3 ? 196 : 161);
    if (GetOption(OptSimpleDealerCards)) {
        int x = S(220);
        for (int n = 0; n <= 9; ++n) {
            Place(n, x, y);
            x = Round(x + U(18));
        }
        // Moved after the loop so that the other cards keep their places. In design units card 0
        // stands at 190 and card 1 at 238, a wider gap than the 18 between the rest.
        game.CardPlace[0].setX(S(190));
        return;
    }
    int x0 = S(385);
    if (headsUp) x0 = narrow ? S(300) : S(240);
    const bool lifelike = GetOption(OptLifelike);
    // One step left is a card width less 2 units, so neighbours overlap slightly. The lifelike
    // option adds 3 units, and Heads-Up adds 10 pixels, or 8 on a narrow table.
    auto firstGroupStep = [&](int x) {
        x = Round(x - game.CardWidth + U(2));
        if (lifelike) x = Round(x - U(3));
        if (headsUp) x -= 10;
        if (headsUp && narrow) x += 2;
        return x;
    };
    int x = x0;
    for (int slot = 10; slot <= 13; ++slot) Place(slot, x, y), x = firstGroupStep(x);
    // After the swap slot 11 holds the starting place and slot 10 the one a step to its left. The
    // third group copies slot 10 below, so the swap must come first.
    SwapPlaces(10, 11);
    x = x0;
    for (int slot = 20; slot <= 29; ++slot) Place(slot, x, y), x = Round(x - U(20));
    SwapPlaces(20, 21);
    x = x0;
    for (int slot = 30; slot <= 33; ++slot) Place(slot, x, y), x = firstGroupStep(x);
    game.CardPlace[30].setX(game.CardPlace[10].x());
    game.CardPlace[31].setX(Round(game.CardPlace[30].x() - U(30)));
    // The large Heads-Up cards of a narrow table step further left than the table reaches: the groups move right
    // together until their last card lies on the table.
    int least = 0;
    for (int slot : {10, 11, 12, 13, 30, 31, 32, 33}) least = std::min(least, game.CardPlace[slot].x());
    // With the leftmost card at -40, each of these slots moves right by 42 and that card ends at x
    // = 2.
    if (least < 0)
        for (int slot : {10, 11, 12, 13, 30, 31, 32, 33}) game.CardPlace[slot].rx() += 2 - least;
}

namespace {

// Lays out the seats from the highest middle seat at the left down to seat 2 at the right. Card
// limits and the crosswise shift must be set beforehand.
void MiddleSeats() {
    const int sc = game.SeatCount;
    const int cw = game.CardWidth;
    const int cs = game.CrosswiseShift;
    const bool headsUp = GetOption(OptHeadsUp);
    const bool narrow = game.TableWidth < 1024;
    const bool lifelike = game.LifelikeActive;
    int x = 2;
    int y = S(190);
    if (headsUp) y = narrow ? 180 : 222;
    if (lifelike) {
        y += 44;
        if (game.CurrentPlayer.TableSize == 1) y -= 14;
    }
    // The gap g makes the seat step 2 * cw + g span the table with 2 pixels left at each side. For
    // seven seats, a table of 1024 and cards of 60, the step is 960 / 4 = 240, so seat 2 starts at
    // 962 and its first card ends at 1022. Six seats also keep room for three crosswise shifts.
    int g = sc == 7 ? Round((game.TableWidth - 4.0 - cw) / (sc - 3) - 2.0 * cw)
                    : Round((game.TableWidth - 4.0 - cw - 3.0 * cs) / (sc - 3) - 2.0 * cw);
    if (lifelike) g -= 2;
    const int t = game.SplitFactor;
    for (int s = sc - 1; s >= 2; --s) {
        const int x0 = x, y0 = y;
        const int first = 60 * s;
        for (int n = 0; n <= 9; ++n) {
            Place(first + n, x, y);
            // The seat's end is the place of the last card its limit allows, so a limit of 9 picks
            // n = 8.
            if (n + 1 == game.HandCardLimit[6 * s]) game.SeatEndPlace[s] = QPoint(x, y);
            y = n <= 3 ? Round(y - U(19)) : Round(y - U(17));
            if (lifelike) y += game.CurrentPlayer.TableSize > 3 ? 4 : 2;
            if (headsUp) {
                if (sc == 6 && n <= 5) x += cs;
                y -= 10;
                if (narrow) y += 2;
            } else if (sc == 6 && n <= 2) {
                x += cs;
            }
        }
        x = x0, y = y0;
        // One split step, a third of the card width plus 0.67 of the split factor. A width of 70
        // and a factor of 20 give 83.4 / 3, rounded to 28, so hand 5 lies 140 pixels left of the
        // main hand.
        const int d = Round((cw + t - 0.33 * t) / 3.0);
        for (int n = 0; n <= 9; ++n) {
            for (int k : {2, 3, 4, 5, 1}) Place(first + 10 * k + n, x - SplitStep(k) * d, y);
            y = n <= 3 ? Round(y - U(19)) : Round(y - U(17));
            if (headsUp) {
                y -= 10;
                if (narrow) y += 2;
                if (n <= 5) x += cs;
            } else if (n <= 2) {
                x += cs;
            }
        }
        x = headsUp ? x0 + (narrow ? 258 : 330) : x0 + 2 * cw + g;
        int e;
        // The offsets build a symmetric arc. Seven seats put seats 6 to 2 at 0, 51, 70, 51 and 0
        // units below the first; six seats put seats 5 to 2 at 0, 60, 60 and 0.
        if (sc == 7) {
            e = (s == 6 || s == 3) ? S(51) : S(19);
            y = (s == 6 || s == 5) ? y0 + e : y0 - e;
        } else {
            e = (s == 5 || s == 3) ? S(60) : (s == 4 ? 0 : S(19));
            y = (s == 5 || s == 4) ? y0 + e : y0 - e;
        }
    }
}

void EndSeats() {
    const int y = S(5);
    const double ch = game.CardHeight, cw = game.CardWidth;
    const int last = game.SeatCount;
    int x = Round(ch / 2 - cw / 2 + U(25));
    for (int n = 0; n <= 9; ++n) {
        Place(60 * last + n, x, y);
        if (n + 1 == game.HandCardLimit[6 * last]) game.SeatEndPlace[last] = QPoint(x, y);
        x = Round(x + U(18));
    }
    // Mirrors the last seat: the card's right edge is as far from the table's right edge as the
    // other row's first card is from the left, 25 units plus half the difference of card height
    // and width.
    x = Round(ch / 2 + game.TableWidth - cw / 2 - U(25) - ch);
    for (int n = 0; n <= 9; ++n) {
        Place(60 + n, x, y);
        if (n + 1 == game.HandCardLimit[6]) game.SeatEndPlace[1] = QPoint(x, y);
        x = Round(x - U(18) + 1);
    }
}

}  // namespace

// Gives how many split steps a hand lies from the main hand. From nearest to furthest the hands
// are 2, 3, 1, 4, 5. The side layouts use the same order.
int SplitStep(int k) {
    switch (k) {
        case 1: return 3;
        case 2: return 1;
        case 3: return 2;
        case 4: return 4;
        default: return 5;
    }
}

void LayOutDealerTop() {
    game.CrosswiseShift = game.SeatCount == 7 ? 0 : S(12);
    auto& limit = game.HandCardLimit;
    if (game.RealisticTable) {
        limit[6] = 8, limit[12] = 9, limit[18] = 9, limit[24] = 9, limit[30] = 9, limit[36] = 8;
    }
    // Comes after the realistic limits and overrides them: with both flags set, seat 2 drops from
    // 9 to 8.
    if (game.LifelikeOnStandard) limit[12] = 8, limit[18] = 9, limit[24] = 9, limit[30] = 8;
    if (GetOption(OptHeadsUp)) game.CrosswiseShift = S(19);
    // Index 6 * s is the seat's main hand and the next five its split hands. The copy must follow
    // the changes above, or split hands would keep older limits.
    for (int s = 1; s <= 7; ++s)
        for (int j = 1; j <= 5; ++j) limit[6 * s + j] = limit[6 * s];
    LayOutDealerTopCards();
    MiddleSeats();
    EndSeats();
}

}  // namespace dmbj::build
