// The camouflage count and the judgement of the user's bet against the betting strategy.
#include "round/DealPhase.h"
#include "round/RoundCommon.h"

namespace dmbj {

bool JudgeBet() {
    auto& counts = game.DecisionCounts[static_cast<int>(DecisionKind::Camouflage)];
    counts[0] += 1;
    if (game.CamClicked) counts[1] += 1;
    SaveDecisionCounters();
    game.DealerErrorHand = 0;
    game.CamClicked = false;
    game.FirstRoundOfShoe = false;
    return true;
}

}  // namespace dmbj
