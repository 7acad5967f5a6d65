#include "pending/Pending.h"

namespace dmbj {

void CmdLimitClick() {}

}  // namespace dmbj
