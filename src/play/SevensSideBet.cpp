// The sevens side bet in the first side-bet circle.
#include "platform/Currency.h"
#include "presentation/Chips.h"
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
        game.HandLog[h].OverUnder = Doubled(stake * static_cast<double>(f - 1));
        const Currency payout = stake * static_cast<double>(f);
        Money(h, SideBetA) = payout;
        DoEvents();
        WaitSeconds(2.0f * game.PayoffDelay);
        DrawSpotBets(h, 9);
        DoEvents();
        WaitSeconds(2.0f * game.PayoffDelay);
        game.Bankroll += payout;
        Money(h, SideBetA) = Currency{};
        DrawSpotBets(h, 9);
        UpdateChipRack(-1, 0);
        DoEvents();
    } else {
        game.HandLog[h].OverUnder = -Doubled(stake);
        Money(h, SideBetA) = Currency{};
        DoEvents();
        WaitSeconds(2.0f * game.PayoffDelay);
        DrawSpotBets(h, 9);
        DoEvents();
    }
    WaitSeconds(game.PayoffDelay);
    game.SevensSettling = false;
}

}  // namespace dmbj
