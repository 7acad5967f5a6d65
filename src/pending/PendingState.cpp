/*
 * Defines the three records this folder's procedures share; Reset renews the runtime record and
 * leaves the other two alone.
 */
#include "pending/Pending.h"

#include "shared/GameState.h"

namespace dmbj {

PendingRuntime pendingRuntime;
PendingPlayer pendingPlayer;
PendingState pendingState;

void PendingRuntime::Reset() { *this = PendingRuntime{}; }

}  // namespace dmbj
