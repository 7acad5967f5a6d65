/*
 * Moves a virtual clock on rather than sleeping, then runs events.
 */
#include "pending/Pending.h"

namespace dmbj {

void WaitForEvents(double seconds) {
    if (seconds > 0) pendingRuntime.Clock += seconds;
    DoEvents();
}

}  // namespace dmbj
