// After the geometry: the chip rack, the seat money marks, the half-scale build, the circle radius and pens and the
// bets that the new table no longer offers. The Multi-Action bet boxes' places are in MultiActionBoxes.
#include <QPoint>

#include "builder/BuilderSteps.h"
#include "geometry/DesignUnits.h"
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

void ClearSeatMoney() {
    for (int h = 6; h <= 47; ++h) {
        for (int kind = 0; kind <= 4; ++kind) {
            game.MoneyTable[h][kind] = Currency{};
            game.DrawnMoney[h][kind] = 0;
        }
        game.HandStackTopY[h] = game.InsuranceStackY[h] = game.BetPlace[h].y();
        for (int kind = 10; kind <= 17; ++kind) game.MoneyTable[h][kind] = Currency{};
    }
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
    game.BetCircleRadius = (game.TableScaleNum * 52) / game.TableScaleDen;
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
