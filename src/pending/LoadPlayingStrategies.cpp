#include "pending/Pending.h"

namespace dmbj {

void LoadPlayingStrategies() {}

}  // namespace dmbj
