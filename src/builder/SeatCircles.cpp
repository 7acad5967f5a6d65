// The betting circles of the tables with the dealer at the top, the centres of the user's first two spots and
// the rack bar.
#include <algorithm>

#include "builder/TablePainting.h"
#include "geometry/DesignUnits.h"
#include "geometry/TablePictures.h"
#include "session/Options.h"
#include "shared/GameState.h"
#include "shared/Options.h"

namespace dmbj::build {

namespace {

using geo::Round;
using geo::U;

void Circle(double x, double y, double r, double aspect = 1.0) {
    PictureSurface* back = TableTargets().BackSurface;
    if (!back) return;
    // SeatMarkingsIn looks for this colour in the back buffer, so circles drawn in another one
    // would go unnoticed when ClearRackOfSeats picks the rack's columns.
    back->Circle(x, y, r, static_cast<ColorRef>(game.CircleColor), std::nullopt, std::nullopt, aspect);
}

}  // namespace

// Works in back-buffer pixels: U() already follows the halved scale, while bet places are
// full-size and get divided by f. SetCircleRadiusAndPens must have run before, as it sets the
// radius and the colour.
void PaintSeatCircles() {
    const bool lifelike = GetOption(OptLifelike);
    // A realistic table's circles are seen at a slant, as on the Lifelike tables: round ones reached off the felt.
    const double aspect = lifelike || game.RealisticTable ? 0.7 : 1.0;
    const double r = game.BetCircleRadius;
    const int f = game.HalfScaleFactor;
    // These are references, so each assignment below also changes the shared SideCircleX and
    // SideCircleY.
    int& c1x = game.SideCircleX[1];
    int& c1y = game.SideCircleY[1];
    int& c2x = game.SideCircleX[2];
    int& c2y = game.SideCircleY[2];
    if (game.RealisticTable || game.LifelikeOnStandard) {
        if (game.RealisticTable && TableTargets().BackSurface)
            TableTargets().BackSurface->SetDrawWidth(Round(5.0 / std::max(1, f)));
        const int first = game.RealisticTable ? 1 : 2, last = game.RealisticTable ? 6 : 5;
        for (int s = first; s <= last; ++s) {
            const QPoint bet = game.BetPlace[6 * s];
            // The shift to the left grows with the seat and is multiplied by f because the drawing
            // divides by f again: seat 6 at f = 2 gives 2 * 20 = 40 here and 20 in the buffer.
            // Each pass overwrites the last, so the final seat's centre remains stored.
            c1x = Int16OrOverflow(static_cast<double>(bet.x()) + game.ChipWidth + game.ChipOffsetX - f * (3 * s + 2));
            c1y = Round(U(25) + static_cast<double>(bet.y()) / f);
            Circle(static_cast<double>(c1x) / f, c1y, 0.92 * r, aspect);
        }
        return;
    }
    const bool headsUp = GetOption(OptHeadsUp);
    const bool normal = game.CurrentPlayer.PlayMode == static_cast<std::int16_t>(GameMode::Normal);
    // Adding r turns a box corner into a centre; this box starts 44 units left of the table, so
    // the edge cuts the circle.
    if (normal && !headsUp) Circle(r - U(44), r + U(12), r);
    if ((game.CurrentPlayer.Block774 == 6 || normal) && !headsUp) Circle(r + U(588), r + U(12), r);
    // Hands 18 and 24 are the first hands of seats 3 and 4. Both x values stay full-size, unlike
    // the y values.
    c1x = Int16OrOverflow(static_cast<double>(game.BetPlace[18].x()) + game.ChipWidth);
    c2x = Int16OrOverflow(static_cast<double>(game.BetPlace[24].x()) + game.ChipWidth);
    if (game.SeatCount == 7) {
        c1y = Round(U(336) + r);
        c2y = Round(U(356) + r);
        Circle(r - U(20), r + U(268), r);
        Circle(r + U(556), r + U(268), r);
        Circle(r + U(124), r + U(336), r);
    } else {
        c1y = c2y = Round(U(348) + r);
        if (!headsUp) {
            Circle(r - U(20), r + U(268), r);
            Circle(r + U(556), r + U(268), r);
        }
    }
    if (!headsUp) {
        Circle(static_cast<double>(c1x) / f, c1y, r);
        Circle(static_cast<double>(c2x) / f, c2y, r);
    } else {
        // Replaces the y chosen above for the seat count. The circle is drawn 58 pixels, not
        // units, above the stored value.
        c1y = Round(U(326) + r);
        Circle(static_cast<double>(c1x) / f, c1y - 58, r);
    }
}

void DrawRackBar() {
    PictureSurface* back = TableTargets().BackSurface;
    if (!back) return;
    const double cw = game.ChipWidth, ch = game.ChipHeight;
    // The full-size width is tested because StartHalfScale reduces TableWidth.
    const ColorRef colour = GetOption(OptMarbleBackground) && FullSizeTableWidth() == 1024
                                ? RGB(0, 255, 255)
                                : static_cast<ColorRef>(game.DarkRedColor);
    // The rack's place is the table's own; a half-size build paints it at half of it.
    const double f = std::max(1, game.HalfScaleFactor);
    // PlaceRack supplies RackX and RackY. With chips 33 by 25 at full size, the bar is 75.9 wide
    // and runs from 1.25 to 15 below RackY.
    const double x1 = game.RackX / f, y1 = (game.RackY + 0.05 * ch) / f, x2 = (game.RackX + 2.3 * cw) / f,
                 y2 = (game.RackY + 0.6 * ch) / f;
    back->Line(x1, y1, x2, y2, colour, LineForm::FilledBox);
    // Heads-Up shows no bar: the same box is filled again with the table's back colour.
    if (GetOption(OptHeadsUp)) back->Line(x1, y1, x2, y2, static_cast<ColorRef>(game.TableBackColor), LineForm::FilledBox);
}

}  // namespace dmbj::build
