#include "pending/Pending.h"

namespace dmbj {

void CheckPlayDecision(int, int) {}

}  // namespace dmbj
