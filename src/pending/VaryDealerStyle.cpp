#include "pending/Pending.h"

namespace dmbj {

void VaryDealerStyle() {}

}  // namespace dmbj
