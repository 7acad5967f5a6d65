#include "pending/Pending.h"

namespace dmbj {

void RevealDealerHoleCard() {}

}  // namespace dmbj
