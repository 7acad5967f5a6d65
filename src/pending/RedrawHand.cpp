#include "pending/Pending.h"

namespace dmbj {

void RedrawHand(int /*spot*/) {}

}  // namespace dmbj
