#include "pending/Pending.h"

namespace dmbj {

void PaintLeftBackground() {
}

}  // namespace dmbj
