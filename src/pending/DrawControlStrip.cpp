#include "pending/Pending.h"

namespace dmbj {

void DrawControlStrip() {}

}  // namespace dmbj
