#include "pending/Pending.h"

namespace dmbj {

void UnloadBackdrop() {}

}  // namespace dmbj
