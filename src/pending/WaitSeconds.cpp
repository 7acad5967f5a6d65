/*
 * Adds positive seconds to a virtual clock, then runs events once.
 */
#include "pending/Pending.h"

namespace dmbj {

void WaitSeconds(float seconds) {
    if (seconds > 0) pendingRuntime.Clock += seconds;
    DoEvents();
}

}  // namespace dmbj
