#include "pending/Pending.h"

namespace dmbj {

void RefreshCountDisplay() {}

}  // namespace dmbj
