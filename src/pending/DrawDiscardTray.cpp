#include "pending/Pending.h"

namespace dmbj {

void DrawDiscardTray(int /*mode*/) {}

}  // namespace dmbj
