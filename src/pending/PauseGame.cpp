#include "pending/Pending.h"

namespace dmbj {

void PauseGame() {}

}  // namespace dmbj
