/*
 * Returns the clock kept in pendingRuntime, so time moves only when that value is changed.
 */
#include "pending/Pending.h"

namespace dmbj {

double MonotonicSeconds() { return pendingRuntime.Clock; }

}  // namespace dmbj
