#include "pending/Pending.h"

namespace dmbj {

void CheckPlayDecision(int /*action*/, int /*mode*/) {}

}  // namespace dmbj
