// After the geometry: the chip rack, the seat money marks, the half-scale build, the circle radius and pens and the
// bets that the new table no longer offers. The Multi-Action bet boxes' places are in MultiActionBoxes.
#include <algorithm>
#include <cstdlib>

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>

#include "builder/BuilderSteps.h"
#include "geometry/DesignUnits.h"
#include "geometry/TablePictures.h"
#include "platform/Gdi.h"
#include "platform/PictureSurface.h"
#include "presentation/Chips.h"
#include "session/Options.h"
#include "session/StartUpValues.h"
#include "shared/Options.h"

namespace dmbj::build {

namespace {

using geo::Round;
using geo::S;
using geo::U;

}  // namespace

void PlaceRack() {
    auto& rack = game.RackStackPos;
    const int cw = game.ChipWidth, chh = game.ChipHeight;
    const int tw = game.TableWidth, th = game.TableHeight;
    if (game.CurrentDealerSide == DealerSide::Top) {
        const int t = (game.CurrentPlayer.TableSize == 2 && game.TournamentMode) ? 12 : 0;
        int x = tw - ((cw + 3) * 3 - 2);
        int y = Round(th * 0.85) - t;
        for (int k = 0; k <= 1; ++k) rack[k] = QPoint(x, y), x += cw + 3;
        x = tw - ((cw + 3) * 5 - 2);
        y = th - chh - game.ChipStep - t;
        for (int k = 2; k <= 6; ++k) rack[k] = QPoint(x, y), x += cw + 3;
        game.RackY = Round(th - chh * 0.6) - (game.TournamentMode ? 15 : 0);
        game.RackX = Round(rack[2].x() - cw * 2.4);
        return;
    }
    const bool left = game.CurrentDealerSide == DealerSide::Left;
    const int x = left ? tw - cw - 2 : 2;
    int y = Round(th - chh - U(12) - 3);
    for (int k = 0; k <= 6; ++k) rack[k] = QPoint(x, y), y = Round(y - chh * 1.53);
    rack[0].setY(Round(rack[0].y() - U(3)));
    game.RackY = Round(th - chh * 0.6);
    game.RackX = left ? Round(rack[0].x() - cw * 1.31) : Round(cw * 0.07 + rack[0].x());
}

namespace {

// How much of a rack stack's room, a rectangle in table pixels, is taken by what the felt shows of the seats: the
// pixels of the circle colour (circles, Lifelike rings, Multi-Action boxes) in the painted back buffer, and the
// area shared with the seats' first card places.
long SeatMarkingsIn(const QRect& room) {
    long taken = 0;
    if (PictureSurface* back = TableTargets().BackSurface) {
        const QImage& image = back->Image();
        const int f = std::max(1, static_cast<int>(game.HalfScaleFactor));
        const QColor circle = ToQColor(static_cast<ColorRef>(game.CircleColor));
        const int r = circle.red(), g = circle.green(), b = circle.blue();
        const QRect area = QRect(room.left() / f, room.top() / f, room.width() / f, room.height() / f)
                               .intersected(image.rect());
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor p = image.pixelColor(x, y);
                taken += std::abs(p.red() - r) + std::abs(p.green() - g) + std::abs(p.blue() - b) < 90;
            }
    }
    for (int seat = 1; seat <= 7; ++seat)
        for (int card = 0; card < 2; ++card) {
            const QPoint at = game.CardPlace[static_cast<std::size_t>(60 * seat + card)];
            if (at.isNull()) continue;
            const QRect shared = room.intersected(QRect(at, QSize(game.CardWidth, game.CardHeight)));
            if (!shared.isEmpty()) taken += static_cast<long>(shared.width()) * shared.height();
        }
    return taken;
}

}  // namespace

// With the dealer at the top the rack's upper row (stacks 0 and 1) stands above two columns of the lower row. Over
// the columns of stacks 4 and 5 it reaches into the right-hand seat's circle on most tables: the row moves left, a
// column at a time, to the columns where the "1" stack, five chips high, shows the least of the seats' circles and
// cards, and then where the stack of halves, two chips high, does; the first columns are kept when they are clear.
void ClearRackOfSeats() {
    if (game.CurrentDealerSide != DealerSide::Top || game.TournamentMode) return;
    auto& rack = game.RackStackPos;
    const int pitch = rack[1].x() - rack[0].x();
    if (pitch <= 0) return;
    const int cw = game.ChipWidth, ch = game.ChipHeight, bottom = rack[0].y() + ch;
    const auto stack = [&](int x, int chips) {
        const int height = ch + (chips - 1) * game.ChipStep;
        return QRect(x, bottom - height, cw, height);
    };
    const int first = (rack[0].x() - rack[2].x()) / pitch;
    int best = first;
    long leastOnes = -1, leastHalves = -1;
    for (int column = first; column >= 0; --column) {
        const int x = rack[2].x() + column * pitch;
        const long halves = SeatMarkingsIn(stack(x, 2)), ones = SeatMarkingsIn(stack(x + pitch, 5));
        if (leastOnes < 0 || ones < leastOnes || (ones == leastOnes && halves < leastHalves))
            leastOnes = ones, leastHalves = halves, best = column;
        if (ones == 0 && halves == 0) break;
    }
    for (int k = 0; k <= 1; ++k) rack[static_cast<std::size_t>(k)].setX(rack[2].x() + (best + k) * pitch);
}

void ClearSeatMoney() {
    for (int h = 6; h <= 47; ++h) {
        for (int kind = 0; kind <= 4; ++kind) {
            game.MoneyTable[h][kind] = Currency{};
            game.DrawnMoney[h][kind] = 0;
        }
        game.HandStackTopY[h] = game.InsuranceStackY[h] = game.BetPlace[h].y();
        for (int kind = 10; kind <= 17; ++kind) game.MoneyTable[h][kind] = Currency{};
    }
    ForgetSeatLabelExtents();
}

void StartHalfScale() {
    game.FullTableWidth = game.TableWidth;
    game.FullTableHeight = game.TableHeight;
    if (GetOption(OptHalfSizeBuffer) && game.TableWidth > 640) {
        game.FullScaleNum = game.TableScaleNum;
        game.FullScaleDen = game.TableScaleDen;
        game.TableScaleDen = 2 * game.TableScaleDen;
        game.HalfScaleFactor = 2;
        game.TableWidth = S(640);
        game.TableHeight = S(440);
    } else {
        game.FullScaleNum = game.FullScaleDen = game.HalfScaleFactor = 1;
    }
}

void SetCircleRadiusAndPens() {
    game.BetCircleRadius = geo::BetCircleRadiusAtScale();
    game.LineColor = static_cast<std::uint32_t>(Rgb(0, 255, 0));
    game.CurrentPlayer.TableForeColor = Rgb(0, 255, 0);
    game.CircleColor = game.LineColor;
    if (GetOption(OptLifelike)) {
        game.CircleColor = static_cast<std::uint32_t>(Rgb(254, 246, 190));
        game.CurrentPlayer.TableForeColor = static_cast<std::int32_t>(game.CircleColor);
    }
}

// Tips and side bets lying at the user's spots go back to the rack when the new table does not offer them. A side
// bet stays while any side bet that uses the two circles is on offer.
void ReturnUnofferedBets() {
    if (game.CurrentPlayer.PlayMode != static_cast<int>(GameMode::Normal) || GetOption(OptMultiAction)) return;
    const int spots[7] = {game.UserSpot1, game.UserSpot2, game.UserSpot3, game.UserSpot4,
                          game.UserSpot5, game.UserSpot6, game.UserSpot7};
    const auto giveBack = [&](std::initializer_list<int> kinds) {
        for (int h : spots) {
            if (h <= 0) continue;
            for (int kind : kinds) {
                game.Bankroll += game.MoneyTable[h][kind];
                game.MoneyTable[h][kind] = Currency{};
            }
        }
    };
    if (!GetOption(OptTipping)) giveBack({BetKind::Tip});
    const bool sideBetOffered = GetOption(OptOverUnder13) || GetOption(OptSevensSideBet) ||
                                GetOption(OptRedBlackSideBet) || GetOption(OptRoyalMatch) ||
                                GetOption(OptBlackjackSideBet);
    if (!sideBetOffered) giveBack({BetKind::SideBetA, BetKind::SideBetB});
}

}  // namespace dmbj::build
