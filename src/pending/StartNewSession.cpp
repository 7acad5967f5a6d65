#include "pending/Pending.h"

namespace dmbj {

void StartNewSession() {}

}  // namespace dmbj
