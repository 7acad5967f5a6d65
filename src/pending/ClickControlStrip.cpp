#include "pending/Pending.h"

namespace dmbj {

void ClickControlStrip() {}

}  // namespace dmbj
