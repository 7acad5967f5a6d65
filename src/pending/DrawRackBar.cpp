#include "pending/Pending.h"

namespace dmbj {

void DrawRackBar() {
}

}  // namespace dmbj
