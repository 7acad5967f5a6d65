#include "pending/Pending.h"

namespace dmbj {

void ShowSeatChipTotals(int /*seat*/) {}

}  // namespace dmbj
