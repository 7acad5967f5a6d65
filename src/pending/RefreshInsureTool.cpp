#include "pending/Pending.h"

namespace dmbj {

void RefreshInsureTool() {}

}  // namespace dmbj
