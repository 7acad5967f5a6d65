/*
 * Puts the bets saved in LastBets back on a lone player's spots and starts the deal, and turns
 * preset bet codes into captions. RecordRoundBets fills LastBets at each deal, and the two index
 * helpers must match its layout. The chips on the spots go back to the rack before anything is
 * paid from it.
 */
#include "round/Rebet.h"

#include "presentation/Chips.h"
#include "round/DealTriggers.h"
#include "round/RoundCommon.h"

namespace dmbj {

namespace {

// Element of LastBets with the main bet of user spot n (1..7), and the first of its three further amounts.
int MainElement(int n) { return n == 1 ? 0 : n == 2 ? 1 : 27 + n; }
// Three amounts per spot from element 4 on: spot 1 has 4 to 6, spot 2 has 7 to 9, spot 7 has 22 to
// 24.
int FurtherElement(int n) { return 4 + (n - 1) * 3; }

}  // namespace

void RepeatLastBets() {
    if (game.HumanCount > 1 || game.RoundInProgress) return;
    const auto spots = UserSpots();
    const auto& last = game.LastBets;
    bool anySaved = false;
    for (int n = 1; n <= 7; ++n)
        if ((n == 1 || spots[n - 1] != 0) && last[MainElement(n)] != Currency{}) anySaved = true;
    // Leaves before any chip is moved, so bets already placed stay when there is nothing to
    // repeat.
    if (!anySaved) return;

    for (int spot : spots) {
        if (spot <= 0) continue;
        for (int h = spot; h <= spot + 5 && h < state::HandCount; ++h) {
            for (int k : {0, 1, 2, 3, 4, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}) {
                game.Bankroll += game.MoneyTable[h][k];
                game.MoneyTable[h][k] = Currency{};
            }
        }
    }

    const bool multiAction = GetOption(OptMultiAction);
    // The boxes the table draws: a third box's bet of a round before the table took two bets a seat stays off it.
    const bool thirdBox = BoxesPerSeat() == 3;
    for (int n = 1; n <= 7; ++n) {
        int spot = spots[n - 1];
        if (n > 1 && spot == 0) continue;
        Currency main = last[MainElement(n)];
        if (main <= Currency{}) continue;
        int e = FurtherElement(n);
        Currency needed = main + last[e] + last[e + 1] + last[e + 2];
        if (n == 1 && multiAction) needed += last[2] + (thirdBox ? last[3] : Currency{});
        // Each spot is paid whole or not at all, in order. With 100 in the rack and bets of 60, 60
        // and 40, the first and third are placed and the second is refused.
        if (needed > game.Bankroll) {
            MsgBox(QStringLiteral("Not enough money"), vbOKOnly);
        } else {
            auto& cells = game.MoneyTable[spot];
            cells[BetKind::MainBet] = main;
            cells[BetKind::Insurance] = last[e];
            cells[BetKind::SideBetB] = last[e + 1];
            cells[BetKind::SideBetA] = last[e + 2];
            if (n == 1 && multiAction) {
                cells[BetKind::Box2MainBet] = last[2];
                if (thirdBox) cells[BetKind::Box3MainBet] = last[3];
            }
            game.Bankroll -= needed;
        }
        DrawSpotBets(spot, 0);
    }
    UpdateChipRack(-1, 0);
    ClickControlStrip();
}

// Thousands hold the extra hands, the rest the units: with a unit of 5, code 1010 gives "2x$50"
// and 25 gives "$125". A unit of zero or less counts as 1.
QString ConvBet(int code) {
    const int unit = game.CurrentPlayer.BettingUnit > 0 ? game.CurrentPlayer.BettingUnit : 1;
    const int hands = code / 1000;
    if (hands == 0) return QStringLiteral("$") + QString::number(static_cast<long long>(code) * unit);
    return QString::number(hands + 1) + QStringLiteral("x$") + QString::number(static_cast<long long>(code % 1000) * unit);
}

}  // namespace dmbj
