// The markings of the user's betting spots: a tipping line in front of each spot, two side-bet circles beside it
// with the label of the side bet on offer, and the side-bet places that chips, drops and the deal read later.
#include "builder/FeltMarkings.h"

#include <algorithm>
#include <optional>

#include "builder/StepRunner.h"
#include "platform/PictureSurface.h"
#include "geometry/DesignUnits.h"
#include "geometry/TablePictures.h"
#include "session/Options.h"
#include "shared/GameState.h"
#include "shared/Options.h"

namespace dmbj {

namespace {

using geo::Round;
using geo::U;

std::function<void(const FeltFigure&)>& FigureWatch() {
    static std::function<void(const FeltFigure&)> watch;
    return watch;
}

PictureSurface* Back() { return TableTargets().BackSurface; }

// The drawing of one run. Places are full-size pixels; while the build runs at half scale the x of every figure
// and the height of the tipping lines (taken from the seats' spot heights) are divided by the half-scale factor
// where they are drawn, as the seat circles are, while the side circles' y is already a build value.
class Marker {
public:
    explicit Marker(PictureSurface& back) : back_(back), f_(std::max(1, game.HalfScaleFactor)) {}

    void TippingLine(double x1, double x2, double y, ColorRef colour) {
        const double left = x1 / f_, right = x2 / f_, top = y / f_;
        build::WatchFeltFigure({FeltFigure::Kind::Line, QRectF(QPointF(left, top), QPointF(right, top)).normalized(),
                                colour, {}});
        back_.Line(left, top, right, top, colour);
    }

    void Circle(double x, double y, double r, ColorRef colour, double aspect) {
        const double cx = x / f_;
        build::WatchFeltFigure(
            {FeltFigure::Kind::Circle, QRectF(cx - r, y - r * aspect, 2 * r, 2 * r * aspect), colour, {}});
        back_.Circle(cx, y, r, colour, std::nullopt, std::nullopt, aspect);
    }

    void Arc(double x, double y, double r, ColorRef colour, double start, double end) {
        const double cx = x / f_;
        build::WatchFeltFigure({FeltFigure::Kind::Arc, QRectF(cx - r, y - r, 2 * r, 2 * r), colour, {}});
        back_.Circle(cx, y, r, colour, start, end);
    }

    // Two characters at (x, y) in the back buffer's font and fore colour.
    void Label(int x, int y, const QString& text) {
        const int left = Round(static_cast<double>(x) / f_);
        build::WatchFeltFigure({FeltFigure::Kind::Text,
                                QRectF(left, y, back_.TextWidth(text), back_.TextHeight(text)),
                                back_.ForeColor(), text});
        TextOutA(back_.hDC(), left, y, text, 2);
    }

private:
    PictureSurface& back_;
    int f_;
};

// The height of the tipping line in front of the seat of hand `hand` (a seat's first hand, or 0).
int TippingLineY(int hand) {
    const int seat = Round(hand / 6.0);
    if (seat < 0 || seat >= static_cast<int>(game.SeatSpotY.size()))
        throw StepFailure(QStringLiteral("Subscript out of range"));
    return Round(0.5 + 2.5 * game.ChipHeight + game.SeatSpotY[static_cast<std::size_t>(seat)] + game.ChipStep);
}

// A user spot whose side-circle centre no step of this build set (the seat-circle steps set the first two spots'
// only, and not on every table) gets one at its own seat, as the seating plan gives it: a chip width right of the
// spot's bet place and round(22 u) above it, plus the betting-circle radius. Each coordinate is taken alone.
void CentreUnplacedSpots(const std::array<int, 8>& u) {
    for (std::size_t k = 1; k <= 7; ++k) {
        const int hand = u[k];
        if (hand <= 0 || hand >= static_cast<int>(game.BetPlace.size())) continue;
        const QPoint bet = game.BetPlace[static_cast<std::size_t>(hand)];
        if (game.SideCircleX[k] == 0) game.SideCircleX[k] = bet.x() + game.ChipWidth;
        if (game.SideCircleY[k] == 0) game.SideCircleY[k] = Round(bet.y() - U(22)) + game.BetCircleRadius;
    }
}

}  // namespace

void SetFeltFigureWatch(std::function<void(const FeltFigure&)> watch) { FigureWatch() = std::move(watch); }

namespace build {

void ClearSideCircleCentres() {
    game.SideCircleX.fill(0);
    game.SideCircleY.fill(0);
}

void WatchFeltFigure(const FeltFigure& figure) {
    if (FigureWatch()) FigureWatch()(figure);
}

}  // namespace build

void PaintFeltMarkings() {
    if (GetOption(OptMultiAction) || game.CurrentPlayer.PlayMode != static_cast<std::int16_t>(GameMode::Normal))
        return;
    PictureSurface* back = Back();
    std::optional<Marker> marker;
    if (back) marker.emplace(*back);

    const bool lifelike = GetOption(OptLifelike);
    const bool tipping = GetOption(OptTipping);
    const bool headsUp = GetOption(OptHeadsUp);
    const bool halfSize = game.TableWidth > 640 && GetOption(OptHalfSizeBuffer);
    const bool realistic = game.RealisticTable;
    const double aspect = lifelike ? 0.7 : 1.0;
    if (realistic && back) back->SetDrawWidth(4);
    const auto backColour = static_cast<ColorRef>(game.TableBackColor);
    const auto circleColour = static_cast<ColorRef>(game.CircleColor);
    const ColorRef lineColour = tipping ? circleColour : backColour;

    const std::array<int, 8> u = {0,
                                  game.UserSpot1,
                                  game.UserSpot2,
                                  game.UserSpot3,
                                  game.UserSpot4,
                                  game.UserSpot5,
                                  game.UserSpot6,
                                  game.UserSpot7};
    // The seat circles of the Lifelike and realistic tables with the dealer at the top run through the seats with
    // the first spot's centre and leave it at the last seat's circle, which is not the user's; without a seating
    // plan to place it, the spot gets its centre at its own seat like the others.
    if ((game.RealisticTable || game.LifelikeOnStandard) && game.CurrentDealerSide == DealerSide::Top &&
        game.CurrentPlayer.AltPlayersOn == 0) {
        game.SideCircleX[1] = game.SideCircleY[1] = 0;
    }
    CentreUnplacedSpots(u);
    const auto& cx = game.SideCircleX;
    const auto& cy = game.SideCircleY;
    auto& y = game.SideBetY;
    auto& ax = game.SideBetAX;
    auto& bx = game.SideBetBX;
    const int cw = game.ChipWidth;

    // Tipping lines, one chip width either side of the spot's circle centre.
    y[1] = TippingLineY(u[1]);
    for (std::size_t k = 2; k <= 7; ++k)
        if (u[k] > 0) y[k] = TippingLineY(u[k]);
    for (std::size_t k = 1; k <= 7; ++k) ax[k] = cx[k] - cw;
    const int length = 2 * cw;
    if (!lifelike || tipping) {
        const auto line = [&](std::size_t k) {
            if (marker) marker->TippingLine(ax[k], ax[k] + length, y[k], lineColour);
        };
        if (game.CurrentDealerSide == DealerSide::Left) {
            // The second and third spot's lines stand at the first spot's height when the user has no such spot.
            if (u[2] == 0) y[2] = TippingLineY(u[1]);
            else line(1);
            line(2);
            if (u[3] == 0) y[3] = TippingLineY(u[1]);
            else line(1);
            line(3);
        } else {
            line(1);
            for (std::size_t k = 2; k <= 7; ++k)
                if (u[k] > 0) line(k);
        }
    }

    // Colours of the two circles: both for the two-way side bets, the first alone for the single ones.
    const auto felt = static_cast<ColorRef>(game.FeltColor);
    ColorRef first = felt, second = felt;
    const bool redBlack = GetOption(OptRedBlackSideBet), overUnder = GetOption(OptOverUnder13);
    const bool blackjack = GetOption(OptBlackjackSideBet), royal = GetOption(OptRoyalMatch),
               sevens = GetOption(OptSevensSideBet);
    if (redBlack || overUnder) first = second = circleColour;
    if (blackjack || royal || sevens) first = circleColour;

    // The side-bet places; Heads-Up moves the first spot's pair half a card further apart.
    for (std::size_t k = 1; k <= 7; ++k) {
        y[k] = cy[k] - game.BetCircleRadius;
        ax[k] = Round(cx[k] - 1.6 * cw);
        bx[k] = Round(cx[k] + 1.6 * cw);
    }
    if (headsUp) {
        ax[1] = Round(cx[1] - 1.6 * cw - game.CardWidth / 2.0);
        bx[1] = Round(cx[1] + 1.6 * cw + game.CardWidth / 2.0);
    }
    // Realistic tables: smaller circles, each pair moved together by a fifth of the radius.
    int r = Round(cw / 2.0);
    if (realistic) {
        const double shift = 0.2 * r;
        r = Round(0.85 * r);
        for (std::size_t k = 1; k <= 7; ++k) {
            ax[k] = Round(ax[k] + shift);
            bx[k] = Round(bx[k] - shift);
        }
    }
    // A further spot at the table's side edge (the third spot of the six-seat table stands at the left one) would
    // have a circle cut by the edge, its chips and label half off the table: that circle goes to the far side of
    // the spot, beside the other one, the pair keeping its order. The first spot's pair stays where it is placed.
    const int pitch = Round(1.5 * cw);
    for (std::size_t k = 2; k <= 7; ++k) {
        if (u[k] <= 0) continue;
        if (ax[k] - r < 0 && bx[k] + pitch + r <= game.TableWidth) {
            ax[k] = bx[k];
            bx[k] += pitch;
        } else if (bx[k] + r > game.TableWidth && ax[k] - pitch - r >= 0) {
            bx[k] = ax[k];
            ax[k] -= pitch;
        }
    }

    if (first != felt || !lifelike) {
        const auto circle = [&](int x, int cyk, ColorRef colour) {
            if (colour != backColour && marker) marker->Circle(x, cyk, r, colour, aspect);
        };
        for (std::size_t k = 2; k <= 7; ++k) {
            if (u[k] <= 0) continue;
            circle(ax[k], y[k], first);
            circle(bx[k], y[k], second);
        }
        int width = halfSize ? Round(U(1.5)) : Round(U(3));
        if (realistic) width = 4;
        if (back) back->SetDrawWidth(width);
        if (headsUp && marker) {
            const double ay = cy[1] - 58.0;
            const auto fore = static_cast<ColorRef>(game.CurrentPlayer.TableForeColor);
            marker->Arc(cx[1], ay, game.BetCircleRadius, fore, 2.1, 2.8);
            marker->Arc(cx[1], ay, game.BetCircleRadius, fore, 0.3, 1.0);
        }
        circle(ax[1], y[1], first);
        circle(bx[1], y[1], second);
    }

    // Labels in the circles, in the first circle's colour; a later option overrides an earlier one.
    if (back) {
        back->SetForeColor(first);
        back->SetFontSize(halfSize ? game.SmallFontSize * 0.3 : game.SmallFontSize);
    }
    QString firstLabel = QStringLiteral("  "), secondLabel = QStringLiteral("  ");
    int a = Round(r / 2.0 + 1);
    if (realistic && back) back->SetFontSize(12);
    const auto choose = [&](bool on, const char* label1, const char* label2, double offset) {
        if (!on) return;
        firstLabel = QString::fromLatin1(label1);
        if (label2) secondLabel = QString::fromLatin1(label2);
        a = Round(r / 2.0 + offset);
    };
    choose(sevens, "S7", nullptr, 0);
    choose(royal, "RM", nullptr, 3);
    choose(blackjack, "21", nullptr, 3);
    choose(redBlack, "R ", "B ", -4);
    choose(overUnder, "U ", "O ", -4);
    if (halfSize) {
        // Half-size letters: one letter of each single side bet.
        choose(royal, "M ", nullptr, -4);
        choose(blackjack, "M ", nullptr, -4);
        choose(sevens, "7 ", nullptr, -4);
    }
    if (realistic) {
        a += 2;
        r += 3;
    }
    if (marker) {
        const auto write = [&](const auto& xs, const QString& label) {
            for (std::size_t k = 1; k <= 7; ++k)
                if (k == 1 || u[k] > 0) marker->Label(Round(xs[k] - a), Round(y[k] - r / 2.0), label);
        };
        write(ax, firstLabel);
        if (redBlack || overUnder) write(bx, secondLabel);
    }
    if (back) back->SetForeColor(RGB(0, 0, 0));
}

}  // namespace dmbj
