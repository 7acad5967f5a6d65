#include "pending/Pending.h"

namespace dmbj {

void PaintRightBackground() {
}

}  // namespace dmbj
