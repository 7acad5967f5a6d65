#include "pending/Pending.h"

namespace dmbj {

void RunBettingPhase() {}

}  // namespace dmbj
