#include "pending/Pending.h"

namespace dmbj {

void SaveDecisionCounters() {}

}  // namespace dmbj
