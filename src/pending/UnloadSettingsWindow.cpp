#include "pending/Pending.h"

namespace dmbj {

void UnloadSettingsWindow() {}

}  // namespace dmbj
