#include "pending/Pending.h"

namespace dmbj {

void CopyCleanTable() {
}

}  // namespace dmbj
