// Card and bet places with the dealer at a side edge. The seats form three groups (the far column opposite the
// dealer and the two rows along the top and bottom edges); each seat is laid out by the same seat block with the
// group's directions.
#include <QPoint>
#include <functional>

#include "builder/BuilderSteps.h"
#include "geometry/DesignUnits.h"
#include "session/Options.h"
#include "shared/Options.h"

namespace dmbj::build {

namespace {

using geo::Round;
using geo::S;
using geo::U;

enum class Direction { Up, Down, Left, Right };

struct Group {
    std::vector<int> seats;
    QPoint start;
    Direction mainDirection;    // where the main hand's cards run
    bool mainLongOneLess;       // the main hand's long step is one pixel short of 19 units
    Direction crossMain;        // the crosswise adjustment of the main hand (after cards 0..2)
    double splitFactor;         // f of the split step
    bool splitAlongY;           // split hands fan out upward (else to the left)
    Direction crossSplit;       // the crosswise adjustment of the split hands
    std::function<QPoint(int seat, QPoint start)> next;
};

QPoint Advance(QPoint p, Direction dir, bool longStep, bool oneLess) {
    const double step = longStep ? 19 : 17;
    const int extra = (longStep && oneLess) ? 1 : 0;
    switch (dir) {
        case Direction::Up: p.setY(Round(p.y() - U(step) + extra)); break;
        case Direction::Down: p.setY(Round(p.y() + U(step) - extra)); break;
        case Direction::Left: p.setX(Round(p.x() - U(step) + extra)); break;
        case Direction::Right: p.setX(Round(p.x() + U(step) - extra)); break;
    }
    return p;
}

QPoint Shift(QPoint p, Direction dir) {
    const int cs = game.CrosswiseShift;
    switch (dir) {
        case Direction::Up: p.ry() -= cs; break;
        case Direction::Down: p.ry() += cs; break;
        case Direction::Left: p.rx() -= cs; break;
        case Direction::Right: p.rx() += cs; break;
    }
    return p;
}

void LayOutSeat(int s, QPoint start, const Group& g) {
    QPoint p = start;
    const int first = 60 * s;
    for (int n = 0; n <= 9; ++n) {
        game.CardPlace[first + n] = p;
        if (n + 1 == game.HandCardLimit[6 * s]) game.SeatEndPlace[s] = p;
        p = Advance(p, g.mainDirection, n <= 3, g.mainLongOneLess);
        if (n <= 2) p = Shift(p, g.crossMain);
    }
    p = start;
    const int t = game.SplitFactor;
    const int d = Round((game.CardWidth + t - g.splitFactor * t) / 3.0);
    for (int n = 0; n <= 9; ++n) {
        for (int k : {2, 3, 4, 5, 1}) {
            const int m = SplitStep(k) * d;
            game.CardPlace[first + 10 * k + n] = g.splitAlongY ? QPoint(p.x(), p.y() - m) : QPoint(p.x() - m, p.y());
        }
        p = Advance(p, g.mainDirection, n <= 3, false);
        if (n <= 2) p = Shift(p, g.crossSplit);
    }
}

void LayOutGroup(const Group& g) {
    QPoint p = g.start;
    for (int s : g.seats) {
        LayOutSeat(s, p, g);
        p = g.next(s, p);
    }
}

void SplitLimits() {
    game.CrosswiseShift = game.SeatCount == 7 ? 0 : S(12);
    for (int s = 1; s <= 7; ++s)
        for (int j = 1; j <= 5; ++j) game.HandCardLimit[6 * s + j] = game.HandCardLimit[6 * s];
}

// The dealer's column at x: the simple column from `simpleY` by `simpleStep`, or the three groups from `groupY`.
void DealerColumn(int x, int simpleY, double simpleStep, int groupY, double groupStep, double secondStep, double thirdOffset) {
    auto& place = game.CardPlace;
    if (GetOption(OptSimpleDealerCards)) {
        int y = simpleY;
        for (int n = 0; n <= 9; ++n) place[n] = QPoint(x, y), y = Round(y + simpleStep);
        return;
    }
    int y = groupY;
    for (int slot = 10; slot <= 13; ++slot) place[slot] = QPoint(x, y), y = Round(y + groupStep);
    std::swap(place[10], place[11]);
    y = groupY;
    for (int slot = 20; slot <= 29; ++slot) place[slot] = QPoint(x, y), y = Round(y + secondStep);
    std::swap(place[20], place[21]);
    y = groupY;
    for (int slot = 30; slot <= 33; ++slot) place[slot] = QPoint(x, y), y = Round(y + groupStep);
    place[30] = place[10];
    place[31] = QPoint(place[11].x(), Round(place[30].y() + thirdOffset));
}

int SpotHeight(int slot) { return Round(game.CardPlace[slot].y() - 1.5 * game.ChipHeight - 2); }

// The margin between a row's chips and the table's edge beside them.
int EdgeMargin() { return (15 * game.TableScaleNum) / game.TableScaleDen; }

int BottomBetY() { return game.TableHeight - game.ChipHeight - EdgeMargin(); }

// The row along the top edge mirrors the bottom row: its chips lie as far below the edge as the bottom row's lie
// above theirs, so that a stack growing upward stays on the table, and its cards start just below the chips
// instead of over them.
int TopBetY() { return EdgeMargin(); }
int TopRowCardY() { return TopBetY() + game.ChipHeight + S(3); }
// The bottom row's stacks grow upward toward its cards: the first card ends above the room of a few chips.
int BottomRowCardY() { return BottomBetY() - S(12) - game.CardHeight; }

void PlaceSeatBet(int s, int x, int y) {
    const int h = 6 * s;
    game.BetPlace[h] = QPoint(x, y);
    if (game.SeatSplitsAcesEights[s] || game.HandOwner[h] == SpotState::Human) PlaceSplitBets(h);
}

int LeftDealerX() { return Round((game.CardHeight - game.CardWidth) / 2.0 + 1); }

int RightDealerX() {
    return Round((game.CardHeight - game.CardWidth) / 2.0 - 1 + game.TableWidth - game.CardHeight - U(3));
}

void LeftDealerCards() {
    DealerColumn(LeftDealerX(), S(200), -U(18), S(40), game.CardWidth + U(2), U(20), U(30));
}

void RightDealerCards() {
    DealerColumn(RightDealerX(), Round(game.TableHeight - U(200) - game.CardWidth), -U(18), S(240),
                 -(game.CardWidth + U(2)), -U(20), -U(30));
}

}  // namespace

void LayOutDealerCards() {
    switch (game.CurrentDealerSide) {
        case DealerSide::Top: LayOutDealerTopCards(); break;
        case DealerSide::Left: LeftDealerCards(); break;
        case DealerSide::Right: RightDealerCards(); break;
    }
}

void LayOutDealerLeft() {
    SplitLimits();
    const int sc = game.SeatCount;
    const int cw = game.CardWidth, ch = game.CardHeight, cs = game.CrosswiseShift;
    const bool seven = sc == 7;
    LeftDealerCards();

    const int gFar = Round(U(7) + 2.0 * cw);
    const int gRow = seven ? Round(U(7) + 2.0 * cw) : Round(U(6) + 2.0 * cw);
    std::vector<int> far;
    for (int s = sc - 2; s >= 3; --s) far.push_back(s);
    // The far column's first card ends short of the seat's chips (further out it lay over them).
    LayOutGroup({far, QPoint(seven ? S(455) : S(465), seven ? S(280) : S(234)), Direction::Left, true, Direction::Up,
                 0.33, true, Direction::Right, [=](int s, QPoint p0) {
                     int x = p0.x();
                     if (seven && s == 5) x += 12;
                     if (seven && s == 4) x -= 12;
                     return QPoint(x, seven ? Round(p0.y() - gFar + U(20)) : Round(p0.y() - gFar + U(10)));
                 }});
    const auto rowNext = [=](int, QPoint p0) { return QPoint(p0.x() + gRow + 3 * cs, p0.y()); };
    LayOutGroup({{sc, sc - 1},
                 QPoint(seven ? Round(U(3) + gRow + ch - cw) : Round(gRow + ch - cw - U(14)), BottomRowCardY()),
                 Direction::Up, false, Direction::Right, 0.5, false, Direction::Right, rowNext});
    LayOutGroup({{1, 2}, QPoint(seven ? Round(U(3) + gRow + ch - cw) : Round(U(20) + gRow), TopRowCardY()),
                 Direction::Down, false, Direction::Left, 0.5, false, Direction::Left, rowNext});

    if (seven) {
        game.SeatSpotY[6] = SpotHeight(361), game.SeatSpotY[7] = SpotHeight(421);
    } else {
        game.SeatSpotY[5] = SpotHeight(301), game.SeatSpotY[6] = SpotHeight(361);
    }

    int y = S(7);
    for (int s = 1; s <= sc; ++s) {
        int x = game.BetPlace[6 * s].x();
        const int kind = game.SeatLayoutKind[s];
        if (kind == 0 || kind == 3) x = game.CardPlace[60 * s].x();
        else if (kind == 2) x = (seven && s != 4) ? Round(game.TableWidth - U(122)) : Round(game.TableWidth - U(112));
        PlaceSeatBet(s, x, s <= 2 ? TopBetY() : y);
        if (seven) {
            if (s == 2) y += S(80);
            else if (s == 3 || s == 4) y += Round(gRow - U(20));
            else if (s >= 5) y = BottomBetY();
        } else {
            if (s == 2) y += S(144);
            else if (s == 3) y += S(130);
            else if (s >= 4) y = BottomBetY();
        }
    }
}

void LayOutDealerRight() {
    SplitLimits();
    const int sc = game.SeatCount;
    const int cw = game.CardWidth, ch = game.CardHeight, cs = game.CrosswiseShift;
    const int tw = game.TableWidth;
    const bool seven = sc == 7;
    const int g1 = Round(U(7) + 2.0 * cw);
    RightDealerCards();

    const int gRow = seven ? g1 : Round(U(6) + 2.0 * cw);
    std::vector<int> far;
    for (int s = sc - 2; s >= 3; --s) far.push_back(s);
    // The far column's first card starts clear of the seat's chips (further out it lay over them).
    LayOutGroup({far,
                 QPoint(seven ? Round(tw - U(440) - ch) : Round(tw - U(455) - ch),
                        seven ? Round(U(280) - 2 * (g1 - U(20))) : S(85)),
                 Direction::Right, false, Direction::Up, 0.33, true, Direction::Right, [=](int s, QPoint p0) {
                     int x = p0.x();
                     if (seven && s == 5) x -= 12;
                     if (seven && s == 4) x += 12;
                     return QPoint(x, seven ? Round(p0.y() + g1 - U(20)) : Round(p0.y() + g1 - U(10)));
                 }});
    const auto rowNext = [=](int, QPoint p0) { return QPoint(p0.x() + gRow + 3 * cs, p0.y()); };
    const int bottomX = tw - 2 * gRow - ch + cw - (seven ? 0 : 6 * cs);
    LayOutGroup({{2, 1}, QPoint(bottomX, BottomRowCardY()), Direction::Up, false, Direction::Right, 0.5, false,
                 Direction::Right, rowNext});
    LayOutGroup({{sc - 1, sc},
                 QPoint(seven ? Round(tw - 2 * gRow - ch - U(3)) : Round(U(96) + gRow), TopRowCardY()),
                 Direction::Down, false, Direction::Left, 0.5, false, Direction::Left, rowNext});

    game.SeatSpotY[1] = SpotHeight(61);
    game.SeatSpotY[2] = SpotHeight(121);

    int y = S(7);
    for (int s = sc; s >= 1; --s) {
        int x = game.BetPlace[6 * s].x();
        const int kind = game.SeatLayoutKind[s];
        if (kind == 0 || kind == 3) x = game.CardPlace[60 * s].x();
        else if (kind == 1) x = (seven && s != 4) ? Round(U(122) - 3.0 * game.ChipWidth) : Round(U(112) - 3.0 * game.ChipWidth);
        PlaceSeatBet(s, x, s >= sc - 1 ? TopBetY() : y);
        if (seven) {
            if (s == 6) y += S(80);
            else if (s == 5 || s == 4) y += Round(gRow - U(20));
            else if (s <= 3) y = BottomBetY();
        } else {
            if (s == 5) y += S(140);
            else if (s == 4) y += S(130);
            else if (s <= 3) y = BottomBetY();
        }
    }
}

}  // namespace dmbj::build
