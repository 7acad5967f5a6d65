#include "pending/Pending.h"

namespace dmbj {

void WaitSeconds(float /*seconds*/) {}

}  // namespace dmbj
