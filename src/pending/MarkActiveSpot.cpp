#include "pending/Pending.h"

namespace dmbj {

void MarkActiveSpot(int /*position*/) {}

}  // namespace dmbj
