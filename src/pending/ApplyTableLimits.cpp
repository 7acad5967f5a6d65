#include "pending/Pending.h"

namespace dmbj {

void ApplyTableLimits(int pair) {
    (void)pair;
}

}  // namespace dmbj
