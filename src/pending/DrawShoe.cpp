#include "pending/Pending.h"

namespace dmbj {

void DrawShoe() {}

}  // namespace dmbj
