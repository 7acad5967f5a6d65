#include "pending/Pending.h"

namespace dmbj {

void DrawDiscardTrayFrame(int /*mode*/) {}

}  // namespace dmbj
