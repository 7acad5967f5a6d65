/*
 * Counts its calls in pendingState and plays no hand.
 */
#include "pending/Pending.h"

namespace dmbj {

void PlayOutRound() { ++pendingState.PlayOutRoundCalls; }

}  // namespace dmbj
