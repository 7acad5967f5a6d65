#include "pending/Pending.h"

namespace dmbj {

void UpdateChipRack(int /*stack*/, int /*mode*/) {}

}  // namespace dmbj
