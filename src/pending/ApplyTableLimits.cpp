#include "pending/Pending.h"
#include "shared/GameState.h"

namespace dmbj {

// Only the limits themselves until the limit sign is drawn: the round's limits in a tournament, else the pair.
void ApplyTableLimits(int pair) {
    const auto& p = game.CurrentPlayer;
    if (p.PlayMode != static_cast<int>(GameMode::Normal)) {
        game.TableMinBet = Currency(p.RoundMinBet);
        game.TableMaxBet = Currency(p.RoundMaxBet);
        return;
    }
    if (pair < 0 || pair > 5) return;
    game.TableMinBet = Currency(p.TableLimits[static_cast<std::size_t>(2 * pair)]);
    game.TableMaxBet = Currency(p.TableLimits[static_cast<std::size_t>(2 * pair + 1)]);
}

}  // namespace dmbj
