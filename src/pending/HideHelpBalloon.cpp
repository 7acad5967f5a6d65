#include "pending/Pending.h"

namespace dmbj {

void HideHelpBalloon() {}

}  // namespace dmbj
