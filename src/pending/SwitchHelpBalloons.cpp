#include "pending/Pending.h"

namespace dmbj {

void SwitchHelpBalloons(bool /*on*/) {}

}  // namespace dmbj
