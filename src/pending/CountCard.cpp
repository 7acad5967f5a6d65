#include "pending/Pending.h"

namespace dmbj {

void CountCard(int /*code*/) {}

}  // namespace dmbj
