#include "pending/Pending.h"

namespace dmbj {

PlayDecision GetCorrectPlay(int softTotal, int hardTotal, int upCard, int /*firstCard*/, int /*secondCard*/,
                            int mayDoubleHard, int /*mayDoubleSoft*/, int /*maySplit*/, int /*maySurrender*/,
                            DecisionKind& /*decision*/, int /*playCount*/) {
    // Least play that keeps a hand moving: double 11, hit below 17 against a strong card, else stand.
    if (mayDoubleHard && softTotal == hardTotal && hardTotal == 11) return PlayDecision::Double;
    if (softTotal != hardTotal) return softTotal < 18 ? PlayDecision::Hit : PlayDecision::Stand;
    if (hardTotal < 12) return PlayDecision::Hit;
    if (hardTotal < 17 && (upCard == 1 || upCard >= 7)) return PlayDecision::Hit;
    return PlayDecision::Stand;
}

}  // namespace dmbj
