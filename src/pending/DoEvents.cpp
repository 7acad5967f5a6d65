#include "pending/Pending.h"

namespace dmbj {

void DoEvents() {}

}  // namespace dmbj
