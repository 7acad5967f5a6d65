#include "pending/Pending.h"

namespace dmbj {

void MaximizeTableOnSmallScreen() {
}

}  // namespace dmbj
