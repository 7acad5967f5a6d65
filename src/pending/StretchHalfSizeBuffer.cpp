#include "pending/Pending.h"

namespace dmbj {

void StretchHalfSizeBuffer() {
}

}  // namespace dmbj
