#include "pending/Pending.h"

namespace dmbj {

void AnimateChipMove(int /*from*/, int /*to*/, Currency /*amount*/, int /*offsetX*/, int /*offsetY*/) {}

}  // namespace dmbj
