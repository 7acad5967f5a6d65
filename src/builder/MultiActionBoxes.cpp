// The bet boxes of the Multi-Action table: two or three boxes in a column for each of seats 2 to 6, one for each
// dealer hand, their places (the side-bet circles of the middle seats and the heights of each seat's second and
// third bets) and their painting.
#include "builder/BuilderSteps.h"
#include "builder/FeltMarkings.h"
#include "geometry/DesignUnits.h"
#include "geometry/TablePictures.h"
#include "platform/PictureSurface.h"
#include "session/Options.h"
#include "shared/GameState.h"
#include "shared/Options.h"

namespace dmbj::build {

namespace {

using geo::Round;
using geo::U;

}  // namespace

std::array<BetBoxColumn, 5> MultiActionBoxColumns() {
    const double r = game.BetCircleRadius;
    const double f = std::max(1, game.HalfScaleFactor);
    const int x3 = Round((game.BetPlace[18].x() + game.ChipWidth) / f);
    const int x4 = Round((game.BetPlace[24].x() + game.ChipWidth) / f);
    const double c3 = Round(U(336) + r), c4 = Round(U(350) + r);
    return {{
        {3, x3, {c3, c3 - U(120), c3 - U(256)}},
        {4, x4, {c4, c4 - U(121), c4 - U(254)}},
        {6, Round(-U(20) + r), {U(268) + r, U(163) + r, U(46) + r}},
        {2, Round(U(556) + r), {U(268) + r, U(163) + r, U(46) + r}},
        {5, Round(U(124) + r), {U(336) + r, U(214) + r, U(82) + r}},
    }};
}

// The first box of seats 3 and 4 is where their side-bet circles stand; the first seat's x is kept in full-size
// pixels, the rest in build pixels. The second and third boxes' heights are kept in full-size pixels for the chips.
void PlaceMultiActionBoxes() {
    const int f = std::max(1, game.HalfScaleFactor);
    game.BetBoxOffset = Round(0.75 * game.BetCircleRadius);
    const auto columns = MultiActionBoxColumns();
    game.SideCircleX[1] = f * columns[0].x;
    game.SideCircleY[1] = static_cast<int>(columns[0].y[0]);
    game.SideCircleX[2] = columns[1].x;
    game.SideCircleY[2] = static_cast<int>(columns[1].y[0]);
    for (const BetBoxColumn& c : columns)
        game.SeatBetStackY[static_cast<std::size_t>(c.seat)] = {c.x, Round(c.y[1] * f), Round(c.y[2] * f)};
}

}  // namespace dmbj::build

namespace dmbj {

void PaintMultiActionBetBoxes() {
    PictureSurface* back = TableTargets().BackSurface;
    if (!back) return;
    back->SetDrawWidth(geo::S(3));
    const double o = game.BetBoxOffset;
    const auto colour = static_cast<ColorRef>(game.CircleColor);
    const int boxes = GetOption(OptMultiActionTwoBets) ? 2 : 3;
    for (const build::BetBoxColumn& c : build::MultiActionBoxColumns()) {
        for (int i = 0; i < boxes; ++i) {
            const double y = c.y[static_cast<std::size_t>(i)];
            build::WatchFeltFigure({FeltFigure::Kind::Box, QRectF(c.x - o, y - o, 2 * o, 2 * o), colour, {}});
            back->Line(c.x - o, y - o, c.x + o, y + o, colour, LineForm::Box);
        }
    }
    back->SetDrawWidth(geo::S(4));
}

}  // namespace dmbj
