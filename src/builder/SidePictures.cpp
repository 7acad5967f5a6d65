// The pictures and circles of the tables with the dealer at a side: the logo near the dealer's edge, the betting
// circles, the players' rail along the opposite edge (its top half and the mirror image below) and the insurance
// line near the dealer. The right-hand table is the left-hand one turned round: the logo stays upright there, the
// rail and the insurance line are mirrored.
#include <algorithm>

#include "builder/StepRunner.h"
#include "builder/TablePainting.h"
#include "geometry/DesignUnits.h"
#include "geometry/PictureHolders.h"
#include "geometry/TablePictures.h"
#include "session/Options.h"
#include "shared/GameState.h"
#include "shared/Options.h"

namespace dmbj::build {

namespace {

using geo::Round;
using geo::U;

enum class Side { Left, Right };

void Circle(double x, double y) {
    PictureSurface* back = TableTargets().BackSurface;
    if (!back) return;
    back->Circle(x, y, game.BetCircleRadius, static_cast<ColorRef>(game.CircleColor));
}

// The logo keeps its pixel size at every table size (half of it while a half-size build paints): turned by half a
// turn 10 units from the left edge, or upright 10 units from the right edge.
void PaintLogo(Side side) {
    const int tw = game.TableWidth, th = game.TableHeight;
    const int f = std::max(1, game.HalfScaleFactor);
    PictureSurface& logo = Frm1024().back7am;
    LoadPictureOrFail(logo, game.DataPath, QStringLiteral("dm2.bmp"));
    ThroughSlot7(logo, [&](GdiHandle dc, int w, int h) {
        const int dw = Round(static_cast<double>(w) / f), dh = Round(static_cast<double>(h) / f);
        if (side == Side::Left)
            StretchToBack(Round(U(10) + dw), Round(0.86 * (th - dh) / 2 + dh), -dw, -dh, dc, 0, 0, w, h, SRCCOPY);
        else
            StretchToBack(Round(tw - U(10) - dw), Round(0.97 * (th - dh) / 2), dw, dh, dc, 0, 0, w, h, SRCCOPY);
    });
}

// The seats' circles by their top-left corners in design units, measured from the dealer's edge, then the circles
// of the user's two spots on the bottom edge, whose centres follow their bet places. `firstSpot` and `secondSpot`
// are the hands whose bet places they follow.
void PaintCircles(Side side, int firstSpot, int secondSpot) {
    const double r = game.BetCircleRadius;
    const int f = game.HalfScaleFactor;
    game.SideCircleX[1] = Int16OrOverflow(static_cast<double>(game.BetPlace[firstSpot].x()) + game.ChipWidth);
    game.SideCircleX[2] = Int16OrOverflow(static_cast<double>(game.BetPlace[secondSpot].x()) + game.ChipWidth);
    game.SideCircleY[1] = game.SideCircleY[2] = Int16OrOverflow(Round(U(384) + r));
    // The far column's circles stand in one column short of the rack at the opposite edge, so that the rack's
    // stacks stay clear of them; each seat's chips lie in the circle's outer half, its cards in the inner half.
    static constexpr QPoint seven[] = {{142, -32}, {288, -32}, {496, 312}, {496, 24}, {496, 170}};
    static constexpr QPoint six[] = {{156, -32}, {318, -32}, {496, 100}, {496, 248}};
    const auto draw = [&](const auto& corners) {
        for (const QPoint a : corners) {
            const double x = side == Side::Left ? U(a.x()) + r : game.TableWidth - U(a.x()) - r;
            Circle(x, U(a.y()) + r);
        }
    };
    if (game.SeatCount == 7) draw(seven);
    else draw(six);
    Circle(static_cast<double>(game.SideCircleX[1]) / f, game.SideCircleY[1]);
    Circle(static_cast<double>(game.SideCircleX[2]) / f, game.SideCircleY[2]);
}

// The players' rail along the edge opposite the dealer, stretched by k tenths taken from the mask's height: the
// mask ANDed in, then the image XORed over it, each as a top half and its mirror image growing up from the last row.
void PaintPlayersRail(Side side) {
    const int tw = game.TableWidth, th = game.TableHeight;
    const int backHeight = BackBufferHeight();
    PictureSurface& holder = Frmall0().back4a;
    LoadPictureOrFail(holder, game.DataPath, QStringLiteral("back4ar.bmp"));
    if (holder.Height() <= 1) throw StepFailure(QStringLiteral("Division by zero"));
    const int k = Int16OrOverflow(Round(th * 10.0 / (holder.Height() - 1) / 2));
    const auto halves = [&](RasterOp rop) {
        const int w = holder.Width(), h = holder.Height();
        const GdiHandle src = holder.hDC();
        const int width = Round(w * k / 10.0), half = Round(backHeight / 2.0);
        if (side == Side::Left) {
            const int x = Round(tw - w * k / 10.0);
            StretchToBack(x, 0, width, half, src, 0, 0, w, h, rop);
            StretchToBack(x, th - 1, width, -half, src, 0, 0, w, h - 2, rop);
        } else {
            StretchToBack(width, 0, -width, half, src, 0, 0, w, h - 2, rop);
            StretchToBack(width, th - 1, -width, -half, src, 0, 0, w, h - 2, rop);
        }
    };
    halves(SRCAND);
    const bool marble = GetOption(OptMarbleBackground) && FullSizeTableWidth() == 1024;
    LoadPictureOrFail(holder, game.DataPath, marble ? QStringLiteral("back4ax.bmp") : QStringLiteral("back4a.bmp"));
    halves(SRCINVERT);
    holder.ClearPicture();
    UnloadFrmall0();
}

// The insurance line near the dealer, when insurance or the bust-out bet is offered. On the left it is copied
// upright with its corner at (148, 124) units; on the right turned by half a turn, lying above and to the left of
// (507, 293) units. At 1280 wide it is laid transparently, a mask and then an image.
void PaintInsuranceLine(Side side) {
    if (!GetOption(OptInsurance) && !GetOption(OptBustOutBet)) return;
    const int tw = game.TableWidth;
    const bool left = side == Side::Left;
    const int x = tw == 640 ? (left ? 148 : 507) : Round(U(left ? 148 : 507));
    const int y = tw == 640 ? (left ? 124 : 293) : Round(U(left ? 124 : 293));
    // Left: upright, the last column left out; right: the whole picture turned.
    const auto draw = [&](GdiHandle src, int w, int h, int dw, int dh, RasterOp rop) {
        if (left) StretchToBack(x, y, dw, dh, src, 0, 0, w - 1, h, rop);
        else StretchToBack(x, y, -dw, -dh, src, 0, 0, w, h, rop);
    };
    PictureSurface& holder = Frmall0().back9a;
    const double shrink = static_cast<double>(game.TableScaleDen) / game.TableScaleNum;
    if (tw == 640 || tw == 800 || tw == 1024) {
        LoadPictureOrFail(holder, game.DataPath, tw == 640 ? QStringLiteral("back8ar.bmp") : QStringLiteral("back9ar.bmp"));
        ThroughSlot7(holder, [&](GdiHandle dc, int w, int h) {
            if (tw == 800)
                draw(dc, w, h, left ? Round(w * shrink - 1) : Round(w * shrink), Round(h * shrink), SRCCOPY);
            else
                draw(dc, w, h, left ? w - 1 : w, h, SRCCOPY);
        });
    } else if (tw == 1280) {
        // The right-hand table lays the same line as the left-hand one, turned round.
        for (const auto& [name, rop] : {std::pair{QStringLiteral("back9ar.bmp"), SRCAND},
                                        std::pair{QStringLiteral("back9am.bmp"), SRCINVERT}}) {
            LoadPictureOrFail(holder, game.DataPath, name);
            const int w = holder.Width(), h = holder.Height();
            draw(holder.hDC(), w, h, Round((left ? w - 1 : w) * 5 / 4.0), Round(h * 5 / 4.0), rop);
        }
    } else {
        LoadPictureOrFail(holder, game.DataPath, QStringLiteral("back9am.bmp"));
        const int w = holder.Width(), h = holder.Height();
        draw(holder.hDC(), w, h, Int16OrOverflow(Round((w - 1) * static_cast<double>(tw) / 1024)),
             Int16OrOverflow(Round((h - 1) * static_cast<double>(tw) / 1024)), SRCCOPY);
    }
    holder.ClearPicture();
    UnloadFrmall0();
}

}  // namespace

void PaintLeftBackground() {
    PaintLogo(Side::Left);
    if (game.SeatCount == 7) PaintCircles(Side::Left, 36, 42);
    else PaintCircles(Side::Left, 30, 36);
    PaintPlayersRail(Side::Left);
    PaintInsuranceLine(Side::Left);
}

void PaintRightBackground() {
    PaintLogo(Side::Right);
    PaintCircles(Side::Right, 6, 12);
    PaintPlayersRail(Side::Right);
    PaintInsuranceLine(Side::Right);
}

}  // namespace dmbj::build
