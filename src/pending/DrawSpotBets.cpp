#include "pending/Pending.h"

namespace dmbj {

void DrawSpotBets(int /*spot*/, int /*mode*/) {}

}  // namespace dmbj
