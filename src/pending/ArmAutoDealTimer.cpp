#include "pending/Pending.h"

namespace dmbj {

void ArmAutoDealTimer() {}

}  // namespace dmbj
