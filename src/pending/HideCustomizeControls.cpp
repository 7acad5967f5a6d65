#include "pending/Pending.h"

namespace dmbj {

void HideCustomizeControls() {}

}  // namespace dmbj
