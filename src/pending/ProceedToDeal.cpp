#include "pending/Pending.h"

namespace dmbj {

void ProceedToDeal() {}

}  // namespace dmbj
