#include "pending/Pending.h"

namespace dmbj {

void SaveDecisionCounters() { SavePlayerRecord(); }

}  // namespace dmbj
