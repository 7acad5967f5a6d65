#include "pending/Pending.h"

namespace dmbj {

void PaceRound(float /*seconds*/) {}

}  // namespace dmbj
