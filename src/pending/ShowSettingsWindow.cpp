#include "pending/Pending.h"

namespace dmbj {

void ShowSettingsWindow() {}

}  // namespace dmbj
