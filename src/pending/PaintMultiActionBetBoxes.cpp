#include "pending/Pending.h"

namespace dmbj {

void PaintMultiActionBetBoxes() {
}

}  // namespace dmbj
