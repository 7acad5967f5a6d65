#include "pending/Pending.h"

namespace dmbj {

void DoNewFormat3(int /*spot*/) {}

}  // namespace dmbj
