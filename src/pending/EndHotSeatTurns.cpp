#include "pending/Pending.h"

namespace dmbj {

void EndHotSeatTurns() {}

}  // namespace dmbj
