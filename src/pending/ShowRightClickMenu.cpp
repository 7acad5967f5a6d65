#include "pending/Pending.h"

namespace dmbj {

void ShowRightClickMenu(float /*x*/, float /*y*/) {}

}  // namespace dmbj
