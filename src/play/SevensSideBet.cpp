// The sevens side bet in the first side-bet circle.
#include <algorithm>

#include "geometry/TablePictures.h"
#include "platform/Gdi.h"
#include "presentation/BackBuffer.h"
#include "platform/Currency.h"
#include "presentation/Chips.h"
#include "play/HandRows.h"
#include "play/PlayInternal.h"
#include "play/Settlement.h"

namespace dmbj {

using namespace play;

namespace {

bool IsSeven(int code) { return code > 0 && code % 13 == 7; }

// Payout multiplier of the first cards, 0 when the bet is lost.
int SevensMultiplier(int s) {
    const int a = Code(s), b = Code(s + 1), c = Code(s + 2);
    if (!IsSeven(a)) return 0;
    if (!IsSeven(b)) return 4;
    if (!IsSeven(c)) return a == b ? 101 : 51;
    return (a == b && b == c) ? 5001 : 501;
}

// "Win" or "Lose" beside the first side-bet circle, written on the table on the screen only: the next copy of
// the circle from the back buffer takes it away.
void ShowSevensLabel(int h, bool won) {
    const GdiHandle screen = TableTargets().Screen, back = TableTargets().Back;
    if (screen == 0 || back == 0) return;
    const std::size_t n = h == game.UserSpot1 ? 1 : 2;
    const double scale = static_cast<double>(game.TableScaleNum) / std::max(1, game.TableScaleDen);
    const int x = static_cast<int>(RoundHalfEven(game.SideBetAX[n] - (won ? 11 : 16) * scale));
    const int y = static_cast<int>(RoundHalfEven(game.SideBetY[n] + game.ChipHeight / 2.0));
    const auto colour = static_cast<ColorRef>(game.CurrentPlayer.ChipTextColor);
    SetDcFont(screen, DcFont(back));
    SetTextColor(screen, colour);
    SetBkMode(screen, TRANSPARENT);
    const QString text = won ? QStringLiteral("Win") : QStringLiteral("Lose");
    TextOutA(screen, x, y, text, static_cast<int>(text.size()));
}

}  // namespace

void SettleSevensSideBet() {
    const int h = game.CurrentHand;
    if (h < 1 || h > 47) return;
    // A call arriving through a command while a payout is on its way finds nothing to do.
    if (game.SevensSettling) return;
    const Currency stake = Money(h, SideBetA);
    if (stake <= Currency{}) return;
    game.SevensSettling = true;
    const int f = SevensMultiplier(h * 10);
    game.HandLog[h].SideBet = '7';
    if (f > 0) {
        ShowSevensLabel(h, true);
        game.HandLog[h].OverUnder = Doubled(stake * static_cast<double>(f - 1));
        const Currency payout = stake * static_cast<double>(f);
        Money(h, SideBetA) = payout;
        KeepChangeForHandRow(h, payout - stake);
        DoEvents();
        WaitSeconds(2.0f * game.PayoffDelay);
        DrawSpotBets(h, 9);
        ShowSevensLabel(h, true);
        DoEvents();
        WaitSeconds(2.0f * game.PayoffDelay);
        game.Bankroll += payout;
        Money(h, SideBetA) = Currency{};
        DrawSpotBets(h, 9);
        UpdateChipRack(-1, 0);
        DoEvents();
    } else {
        ShowSevensLabel(h, false);
        game.HandLog[h].OverUnder = -Doubled(stake);
        Money(h, SideBetA) = Currency{};
        KeepChangeForHandRow(h, -stake);
        DoEvents();
        WaitSeconds(2.0f * game.PayoffDelay);
        DrawSpotBets(h, 9);
        DoEvents();
    }
    WaitSeconds(game.PayoffDelay);
    game.SevensSettling = false;
}

}  // namespace dmbj
