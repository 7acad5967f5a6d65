#include "pending/Pending.h"

namespace dmbj {

void PaintSeatCircles() {
}

}  // namespace dmbj
