#include "geometry/LifelikeLayout.h"

#include <QPoint>
#include <algorithm>
#include <cmath>

#include "builder/BuilderSteps.h"
#include "geometry/DesignUnits.h"
#include "presentation/Chips.h"

namespace dmbj {

namespace {

using geo::Round;
using geo::S;
using geo::U;

struct SizeAdjust {
    int x0;
    int shift;
    double gap;  // added to the seat gap, in design units, before the one rounding
};

constexpr SizeAdjust RealisticAdjust[6] = {{0, 0, 0}, {0, 0, 0}, {1, 4, -2}, {0, 2, 13}, {8, 3, -3}, {15, 2, 22}};
constexpr SizeAdjust StandardAdjust[6] = {{0, 0, 0}, {4, 2, -4}, {6, 2, -2}, {8, 4, 15}, {18, 2, -2}, {34, 2, 32}};

bool LifelikeTable() { return game.LifelikeOnStandard || game.RealisticTable; }

// How far left of its cards a realistic table lays a seat's bets at the two largest sizes.
int RealisticBetShift() {
    if (!game.RealisticTable) return 0;
    const int size = game.CurrentPlayer.TableSize;
    return size == 5 ? 40 : (size == 4 ? 25 : 0);
}

// The front edge of a realistic table's felt at x, in table pixels: the inner edge of the padded rail of the
// bottom-edge picture, an arc of radius 1740.7 (in pixels of the 1024-wide table) whose lowest point lies 6 rows
// above the table's bottom edge at the middle (tools/tableart/Table.h, RailBottom).
double FeltFrontEdge(double x) {
    const double k = game.TableWidth / 1024.0, radius = 1740.7;
    const double dx = x / k - 512;
    if (std::abs(dx) >= radius) return 0;
    return game.TableHeight - k * (6 + radius - std::sqrt(radius * radius - dx * dx));
}

// How far a seat's bets must rise from the row the layout gives them so that the betting circle drawn round them
// (PaintSeatCircles: centre 25 units below the bet place, 0.92 of the radius wide, 0.7 as high, 5 pixels thick)
// lies on the felt, with a few pixels of felt to spare. The middle seats' circles reached past the table's bottom
// edge.
int RealisticCircleLift(int seat, int betX, int betY) {
    // The circle's radius is set later in the build, from the same scale.
    const int radius = geo::BetCircleRadiusAtScale();
    const double cx = betX + game.ChipWidth + game.ChipOffsetX - (3 * seat + 2);
    const double cy = betY + U(25), rx = 0.92 * radius, ry = 0.7 * rx;
    const double pen = 3, spare = U(4) + 3;
    double lift = 0;
    for (int i = -20; i <= 20; ++i) {
        const double t = i / 20.0, x = cx + t * rx;
        if (x < 0 || x > game.TableWidth) continue;
        lift = std::max(lift, cy + ry * std::sqrt(1 - t * t) + pen + spare - FeltFrontEdge(x));
    }
    return static_cast<int>(std::ceil(lift));
}

}  // namespace

void LayOutLifelikeCardSlots() {
    if (!LifelikeTable()) return;
    const bool realistic = game.RealisticTable;
    const int size = game.CurrentPlayer.TableSize;
    game.CardSetNumber = size;
    if (realistic) {
        game.CardWidth = size >= 4 ? 100 : 78;
        game.CardHeight = size >= 4 ? 103 : 80;
    } else if (size == 1) {
        game.CardWidth = 78, game.CardHeight = 80;
    } else {
        game.CardWidth = size >= 4 ? 125 : 100;
        game.CardHeight = size >= 4 ? 129 : 103;
    }
    const int cw = game.CardWidth;
    const SizeAdjust adj = (size >= 0 && size <= 5) ? (realistic ? RealisticAdjust : StandardAdjust)[size] : SizeAdjust{};
    game.CrosswiseShift = (realistic ? S(7) : S(13)) + adj.shift;
    const int x0 = Round(cw + 2 - cw / 2.0) + adj.x0;
    const int rowY0 = game.CardSetNumber == 1 ? S(210) + 30 : S(210) + 44;
    for (int s = 0; s <= 7; ++s) {
        game.SeatLayoutKind[s] = 0;
        game.SeatDoublesTenEleven[s] = true;
        game.SeatSplitsAcesEights[s] = true;
    }
    const double baseGap = realistic ? 10 : U(26) + 10;
    const int b = adj.gap == 0 ? Round(baseGap) : Round(Round(baseGap) + U(adj.gap));
    const int d = realistic ? Round(cw / 3.0) : Round(cw / 3.0) + 1;
    const int cs = game.CrosswiseShift;

    std::vector<int> seats;
    if (realistic) {
        for (int i = game.SeatCount; i >= 1; --i) seats.push_back(i);
    } else {
        for (int i = LifelikeLastSpotSeat; i >= LifelikeFirstSpotSeat; --i) seats.push_back(i);
    }
    int x = x0, rowY = rowY0;
    for (int i : seats) {
        const int a = x;
        const int first = 60 * i;
        int y = rowY;
        for (int n = 0; n <= 9; ++n) {
            game.CardPlace[first + n] = QPoint(x, y);
            if (n + 1 == game.HandCardLimit[6 * i]) game.SeatEndPlace[i] = QPoint(x, y);
            y = n <= 3 ? Round(y - U(18)) : Round(y - U(15));
            if (n <= 2) x += cs;
        }
        x = a, y = rowY;
        for (int n = 0; n <= 9; ++n) {
            for (int k = 1; k <= 5; ++k) game.CardPlace[first + 10 * k + n] = QPoint(x - build::SplitStep(k) * d, y);
            y = n <= 3 ? Round(y - U(18)) : Round(y - U(15));
            if (n <= 2) x += cs;
        }
        x = a + 2 * cw + b;
        if (i > 4) rowY += S(30);
        else if (i < 4) rowY -= S(30);
    }
}

void LayOutLifelikeBetSpots() {
    if (!LifelikeTable()) return;
    const int size = game.CurrentPlayer.TableSize;
    const int cw = game.ChipWidth;
    const bool midSizes = size == 2 || size == 3;
    game.ChipOffsetX = Round(cw * 0.32);
    auto& bet = game.BetPlace;
    const auto rowOfStacks = [&](int h, int y) {
        for (int k = 2; k <= 5; ++k) bet[h + k] = QPoint(bet[h].x() - (k - 1) * cw, y);
    };
    if (game.RealisticTable) {
        const int a = RealisticBetShift();
        int y = midSizes ? S(318) : S(322);
        for (int i = 1; i <= game.SeatCount; ++i) {
            const int h = 6 * i;
            const int x = Round(game.CardPlace[60 * i].x() + U(16) - game.ChipOffsetX - a);
            // The row the seats follow stays; a seat whose circle would leave the felt has its bets raised.
            const int seatY = i <= 6 ? y - RealisticCircleLift(i, x, y) : y;  // seat 7 has no circle
            bet[h] = QPoint(x, seatY);
            rowOfStacks(h, seatY);
            bet[h + 1] = QPoint(bet[h + 3].x(), seatY);
            game.SeatLabelX[i] = Round(bet[h].x() - cw / 4.0);
            if (i == 1) y += midSizes ? S(48) : S(46);
            else if (i == 2) y += S(15);
            else if (i == 4) y = Round(y - (midSizes ? S(17) : S(19)) + U(4));
            else if (i >= 5) y = Round(y - S(50) + U(4));
        }
        const int spots[7] = {0, 144, 186, 200, 200, 186, 144};
        for (int i = 1; i <= 6; ++i) game.SeatSpotY[i] = S(spots[i]);
        return;
    }
    int y = S(322);
    for (int i = 2; i <= game.SeatCount - 1; ++i) {
        const int h = 6 * i;
        bet[h] = QPoint(Round(game.CardPlace[60 * i].x() + U(16) - game.ChipOffsetX), y);
        rowOfStacks(h, y);
        bet[h + 1] = QPoint(game.CardPlace[60 * i + 10].x(), y);
        game.SeatLabelX[i] = bet[h].x();
        if (i == 2) y = Round(y + U(49));
        else if (i == 4) y = Round(y - U(56));
    }
    game.SeatSpotY[2] = S(154);
    game.SeatSpotY[5] = S(145);
}

void DoNewFormat3(int hand) {
    if (!LifelikeTable()) return;
    const int seat = hand / 6;
    const int h0 = seat * 6;
    if (seat < 1 || seat > 7) return;
    // The realistic tables' bets lie further left at the two largest sizes, as the layout of the bet spots puts
    // them; without that shift every computer seat's stack would be moved off its circle at each round.
    const double target = game.CardPlace[seat * 60].x() + U(16) - game.ChipOffsetX - RealisticBetShift();
    if (game.HandOwner[h0] == SpotState::Human || game.BetPlace[h0].x() == target) return;
    // The chips leave the old places before the places move: a split spread the seat one chip to the right, and
    // a bet that stayed there after the round (a push, a win) would otherwise be left on the felt beside the
    // seat's new stack.
    Currency kept[5];
    for (int h = h0; h <= h0 + 4; ++h) {
        kept[h - h0] = game.MoneyTable[h][BetKind::MainBet];
        game.MoneyTable[h][BetKind::MainBet] = Currency{};
        DrawSpotBets(h, 0);
    }
    auto& bet = game.BetPlace;
    bet[h0].setX(Round(target));
    for (int h = h0 + 2; h <= h0 + 4; ++h) bet[h].setX(bet[h0].x() - (h - h0 - 1) * game.ChipWidth);
    bet[h0 + 1].setX(bet[h0 + 3].x());
    for (int h = h0; h <= h0 + 4; ++h) {
        game.MoneyTable[h][BetKind::MainBet] = kept[h - h0];
        DrawSpotBets(h, 0);
    }
}

}  // namespace dmbj
